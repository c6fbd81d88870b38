// A library that links the embedded pictures and references nothing of them, like the game's
// window library: the resources must still reach every executable linked against it.
namespace pellora::test {

int EmbeddingStub() {
    return 0;
}

} // namespace pellora::test
