// The main of a fuzz target's replay test: feeds every file in the given
// corpus folders, in name order, once to the target's entry function, as
// libFuzzer does with its seeds, but without fuzzing. A broken property
// aborts, so an input that once crashed a target keeps failing the test
// until it is mended. Scratch files of the target go to a temporary folder
// of this run (left behind only when a property aborts).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsIn(const std::vector<fs::path>& folders) {
    std::vector<fs::path> inputs;
    for (const fs::path& folder : folders)
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER...\n", argv[0]);
        return 2;
    }
    const std::vector<fs::path> inputs = inputsIn({argv + 1, argv + argc});
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs in the corpus\n");
        return 1;
    }
    std::string scratch = (fs::temp_directory_path() / "trelvino-replay-XXXXXX").string();
    if (::mkdtemp(scratch.data()) == nullptr || ::setenv("TMPDIR", scratch.c_str(), 1) != 0) {
        std::perror("scratch folder");
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::printf("replay %s\n", input.filename().c_str());
        std::fflush(stdout);
        const std::string bytes = bytesOf(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    fs::remove_all(scratch);
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
