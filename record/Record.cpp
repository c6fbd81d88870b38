// A stand-in until the record file is built: no file is read or written.
#include "record/Record.h"

#include "rules/Game.h"

namespace pellora {

void ReadRecord() {
    View().SetRecordText("0");
    BestScore = 0;
}

void SaveRecord() {}

void CloseRecordFile() {}

} // namespace pellora
