/*
 * Holds the current sound output and the maker of the system's one, and tests WAVE data by walking
 * its chunks. Both setters only store what they are given; fnSoundOutput does the choosing when it
 * is called.
 */
#include "platform/sound_output.h"

#include <cstdint>
#include <utility>

namespace {

// The lowest byte comes first: 44 AC reads as 0xAC44, 44100. The caller makes sure that `bytes`
// bytes from `at` exist.
std::uint32_t readLittleEndian(const QByteArray& data, qsizetype at, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// The output without an audio device.
class SilentOutput final : public TSoundOutput {
public:
    bool IsAvailable() const override { return false; }
    std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray&) override { return nullptr; }
};

TSoundOutputMaker& systemOutputMaker()
{
    static TSoundOutputMaker maker;
    return maker;
}

std::shared_ptr<TSoundOutput>& installedOutput()
{
    static std::shared_ptr<TSoundOutput> output;
    return output;
}

} // namespace

void fnSetSoundOutput(std::shared_ptr<TSoundOutput> output)
{
    installedOutput() = std::move(output);
}

void fnSetSystemSoundOutput(TSoundOutputMaker maker)
{
    systemOutputMaker() = std::move(maker);
}

TSoundOutput& fnSoundOutput()
{
    std::shared_ptr<TSoundOutput>& output = installedOutput();
    // The maker runs only while no output is installed. Its result, or the silent output when it
    // gives null, then stays until fnSetSoundOutput replaces it.
    if (!output && systemOutputMaker())
        output = systemOutputMaker()();
    if (!output)
        output = std::make_shared<SilentOutput>();
    return *output;
}

bool fnIsPlayableWave(const QByteArray& data)
{
    if (data.size() < 12 || !data.startsWith("RIFF") || data.mid(8, 4) != "WAVE")
        return false;
    bool formatOk = false;
    qsizetype at = 12;
    while (at + 8 <= data.size()) {
        const QByteArray id = data.mid(at, 4);
        const qsizetype size = readLittleEndian(data, at + 4, 4);
        const qsizetype body = at + 8;
        // Compared with what is left, so a huge declared size can't carry `at` past the end.
        if (size > data.size() - body)
            return false;
        if (id == "fmt ") {
            if (size < 16)
                return false;
            const std::uint32_t format = readLittleEndian(data, body, 2);
            const std::uint32_t channels = readLittleEndian(data, body + 2, 2);
            const std::uint32_t rate = readLittleEndian(data, body + 4, 4);
            const std::uint32_t bits = readLittleEndian(data, body + 14, 2);
            formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 && channels <= 8
                && rate > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        } else if (id == "data") {
            // A data chunk ahead of the format chunk fails, as formatOk is still false.
            return formatOk && size > 0;
        }
        // Chunks start at even distances: a body of 5 bytes at 20 puts the next header at 26.
        at = body + size + (size % 2);
    }
    return false;
}
