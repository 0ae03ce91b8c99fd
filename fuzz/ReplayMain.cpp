#include "FuzzCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

// Replays inputs through a fuzz target without libFuzzer, so that the seed corpora (and any
// input a fuzzing run found) run as ordinary tests under the normal compiler and sanitizers.
// Arguments are input files or folders of them.

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsIn(const fs::path& argument)
{
    if (!fs::is_directory(argument))
        return { argument };
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(argument))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string bytesOf(const fs::path& input)
{
    std::ifstream in(input, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

} // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int index = 1; index < argc; ++index) {
        for (const fs::path& input : inputsIn(argv[index])) {
            const std::string bytes = bytesOf(input);
            std::cerr << "replaying " << input.filename().string() << '\n';
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    // No input at all means a wrong corpus path, not a pass.
    return replayed > 0 ? 0 : 1;
}
