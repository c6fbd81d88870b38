// How a modal window or dialog was closed.
#pragma once

namespace pellora {

enum class ModalResult { None, Ok, Cancel, Yes, No };

} // namespace pellora
