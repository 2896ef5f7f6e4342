// The fuzz targets without libFuzzer: each seed is run once, then mutated copies of the seeds for a
// given time. This is how the test suite runs the targets with the sanitizer build of the compiler it
// has; coverage-guided runs need clang (scripts/fuzz). A finding aborts the process as under libFuzzer.
//
//   fuzz_<name> [--seconds N] [--seed S] FILE_OR_FOLDER...

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

void addSeed(const std::filesystem::path& file, std::vector<Bytes>& seeds)
{
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void collectSeeds(const std::filesystem::path& path, std::vector<Bytes>& seeds)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path, error))
            if (entry.is_regular_file())
                addSeed(entry.path(), seeds);
    } else if (std::filesystem::is_regular_file(path, error)) {
        addSeed(path, seeds);
    }
}

// One to four of the edits a fuzzer makes first: bytes changed, inserted, erased or repeated, the input
// cut short, or the tail of another seed spliced on.
Bytes mutate(const std::vector<Bytes>& seeds, std::mt19937& random)
{
    auto pick = [&random](std::size_t bound) {
        return bound == 0 ? std::size_t {0} : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
    };
    Bytes data = seeds[pick(seeds.size())];
    const std::size_t edits = 1 + pick(4);
    for (std::size_t e = 0; e < edits; ++e) {
        const std::size_t at = pick(data.size() + 1);
        switch (pick(6)) {
        case 0:
            if (at < data.size())
                data[at] ^= static_cast<std::uint8_t>(1U << pick(8));
            break;
        case 1: {
            // Bytes that readers treat specially: separators, brackets, digits, signs, NUL.
            static constexpr char kSpecial[] = "\r\n[]=;,. -+09\xff";
            const std::size_t count = 1 + pick(8);
            for (std::size_t k = 0; k < count; ++k)
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(std::min(at, data.size())),
                    pick(2) == 0 ? static_cast<std::uint8_t>(kSpecial[pick(sizeof kSpecial)])
                                 : static_cast<std::uint8_t>(pick(256)));
            break;
        }
        case 2:
            if (at < data.size())
                data.erase(data.begin() + static_cast<std::ptrdiff_t>(at),
                    data.begin() + static_cast<std::ptrdiff_t>(std::min(data.size(), at + 1 + pick(64))));
            break;
        case 3:
            if (at < data.size()) {
                const std::size_t length = std::min(data.size() - at, 1 + pick(64));
                const Bytes piece(data.begin() + static_cast<std::ptrdiff_t>(at),
                    data.begin() + static_cast<std::ptrdiff_t>(at + length));
                data.insert(data.begin() + static_cast<std::ptrdiff_t>(pick(data.size() + 1)), piece.begin(),
                    piece.end());
            }
            break;
        case 4:
            data.resize(at);
            break;
        default: {
            const Bytes& other = seeds[pick(seeds.size())];
            const std::size_t from = pick(other.size() + 1);
            data.resize(at);
            data.insert(data.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        }
    }
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 5;
    unsigned seed = 1;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else
            collectSeeds(argv[i], seeds);
    }
    if (seeds.empty())
        seeds.emplace_back();
    LLVMFuzzerInitialize(&argc, &argv);

    for (const Bytes& data : seeds)
        LLVMFuzzerTestOneInput(data.data(), data.size());
    std::mt19937 random(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long runs = static_cast<long>(seeds.size());
    while (std::chrono::steady_clock::now() < end) {
        const Bytes data = mutate(seeds, random);
        LLVMFuzzerTestOneInput(data.data(), data.size());
        ++runs;
    }
    std::printf("%ld inputs (%zu seeds), no finding\n", runs, seeds.size());
    return 0;
}
