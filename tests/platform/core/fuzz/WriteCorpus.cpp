// Writes the decoder tests' good fixtures as the fuzzer's seed corpus, one file per fixture.
#include "BmpFixtures.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    for (const pellora::bmptest::GoodFixture& fixture : pellora::bmptest::goodFixtures()) {
        const std::string path = std::string(argv[1]) + "/" + fixture.name + ".bmp";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(fixture.bytes.data()),
                  static_cast<std::streamsize>(fixture.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
