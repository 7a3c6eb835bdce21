#include <cstdio>

#include "content/SoundBank.h"

// Synthesizes every clip and writes it as <folder>/<name>.wav.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_clips <folder>\n");
        return 2;
    }
    br::SoundBank::Load();
    return br::SoundBank::WriteWavFiles(argv[1]) ? 0 : 1;
}
