/*
 * Synthesises one WAVE file for each entry of the sounds table. The parts of a sound are added
 * into one buffer of fixed length, so they may overlap, and a repeat part goes back through the
 * same dispatcher for its inner part. Noise, jitter and gain spread all draw from the sound's one
 * random generator, so inserting or reordering parts changes the random values that later parts
 * receive.
 */
#include "art/table_art.h"
#include "art/vector_paths.h"

#include <QJsonArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

// The sounds are short mixes of sine partials and filtered noise, described in
// resources/sounds/sounds.json. Each is rendered in floating point, scaled to its peak and written
// as a 16-bit mono PCM WAVE file.

namespace {

// State shared by all parts of one sound. It is passed by reference, because a copied generator
// would hand out the same random values again.
struct SynthContext {
    double rate = 44100.0;
    std::mt19937 random;

    // A uniform value in [-1, 1); the raw generator keeps the result the same on every platform.
    double noise() { return static_cast<double>(random() >> 8) / static_cast<double>(1 << 23) - 1.0; }
    // A uniform value in [0, 1), from the upper 24 bits of a draw. It advances the same generator
    // as noise().
    double unit() { return static_cast<double>(random() >> 8) / static_cast<double>(1 << 24); }
};

// Attack ramp, exponential decay and a short release at the end so that nothing clicks.
double envelope(double t, double length, double attack, double decay, double release)
{
    if (t < 0.0 || t >= length) {
        return 0.0;
    }
    // The decay starts from full level when the attack ends: with attack 0.002 and decay 0.1 the
    // level at 0.102 s is exp(-1), about 0.37. The lower bound on decay prevents a division by
    // zero.
    double level = attack > 0.0 && t < attack ? t / attack : std::exp(-(t - attack) / std::max(decay, 1e-4));
    const double left = length - t;
    // The release scales whatever the decay has left: with a release of 0.005 s, the level is
    // halved 0.0025 s before the end. A release of 0 never gets here, as left is above 0.
    if (left < release) {
        level *= left / release;
    }
    return level;
}

// A state-variable filter in the trapezoidal form, which stays stable for every cut-off.
class StateVariableFilter {
public:
    // Filters one sample and keeps the state for the next, so samples must come in order and each
    // signal needs its own filter. The coefficients are worked out anew on each call, which lets
    // the cut-off glide.
    double run(double input, double cutoff, double q, double rate, const QString& kind)
    {
        // The tangent grows without bound towards half the sample rate, so the cut-off stops at
        // 0.45 of the rate, 19845 Hz at 44100.
        const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 20.0, rate * 0.45) / rate);
        const double k = 1.0 / std::max(q, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - mIc2;
        const double v1 = a1 * mIc1 + a2 * v3;
        const double v2 = mIc2 + a2 * mIc1 + a3 * v3;
        // Both outputs must be computed from the old state before either field is overwritten.
        mIc1 = 2.0 * v1 - mIc1;
        mIc2 = 2.0 * v2 - mIc2;
        if (kind == QLatin1String("low")) {
            return v2;
        }
        if (kind == QLatin1String("high")) {
            return input - k * v1 - v2;
        }
        // Any kind other than "low" and "high" gives the band-pass output.
        return v1;
    }

private:
    double mIc1 = 0.0;
    double mIc2 = 0.0;
};

double number(const QJsonObject& object, const char* key, double fallback)
{
    // The fallback also replaces a value that is not a number, such as a string.
    return object.value(QLatin1String(key)).toDouble(fallback);
}

void addTone(std::vector<double>& mix, const QJsonObject& tone, double at, double gain, SynthContext& context)
{
    const double length = number(tone, "length", 0.1);
    const double attack = number(tone, "attack", 0.002);
    const double release = number(tone, "release", 0.005);
    const double frequency = number(tone, "freq", 440.0);
    // Without freqTo the glide ratio is 1 and the pitch stays constant.
    const double frequencyTo = number(tone, "freqTo", frequency);
    const QJsonArray partials = tone.value(QLatin1String("partials")).toArray();
    const auto first = static_cast<std::size_t>(std::lround(at * context.rate));
    const auto count = static_cast<std::size_t>(std::lround(length * context.rate));
    for (const QJsonValue& partialValue : partials) {
        const QJsonArray partial = partialValue.toArray();
        // A partial is an array of frequency ratio, amplitude and decay in seconds. A tone without
        // partials adds nothing.
        const double ratio = partial.at(0).toDouble(1.0);
        const double amplitude = partial.at(1).toDouble(0.5) * gain;
        const double decay = partial.at(2).toDouble(0.1);
        double phase = 0.0;
        // A part that runs past the end of the mix is cut off there; the buffer does not grow.
        for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / context.rate;
            // The pitch glides exponentially from freq to freqTo over the part.
            const double f = frequency * std::pow(frequencyTo / frequency, t / length) * ratio;
            // The phase is summed step by step because the frequency changes while gliding;
            // multiplying the current frequency by t would give the wrong pitch.
            phase += 2.0 * std::numbers::pi * f / context.rate;
            mix[first + i] += amplitude * envelope(t, length, attack, decay, release) * std::sin(phase);
        }
    }
}

void addNoise(
    std::vector<double>& mix, const QJsonObject& part, double at, double gain, SynthContext& context)
{
    const double length = number(part, "length", 0.1);
    const double attack = number(part, "attack", 0.002);
    const double decay = number(part, "decay", 0.05);
    const double release = number(part, "release", 0.005);
    const double frequency = number(part, "freq", 2000.0);
    const double frequencyTo = number(part, "freqTo", frequency);
    const double q = number(part, "q", 0.7);
    const double level = number(part, "gain", 1.0) * gain;
    const QString kind = part.value(QLatin1String("filter")).toString(QStringLiteral("band"));
    const auto first = static_cast<std::size_t>(std::lround(at * context.rate));
    const auto count = static_cast<std::size_t>(std::lround(length * context.rate));
    // A new filter for each call, so every pass of a repeat starts from rest.
    StateVariableFilter filter;
    for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / context.rate;
        // The glide is even in pitch, not in hertz: from 2000 to 500 the cut-off is 1000 halfway
        // through.
        const double cutoff = frequency * std::pow(frequencyTo / frequency, t / length);
        const double sample = filter.run(context.noise(), cutoff, q, context.rate, kind);
        mix[first + i] += level * envelope(t, length, attack, decay, release) * sample;
    }
}

// Offset is in seconds from the start of the sound. Nested repeats add to the offset and multiply
// the gain on the way down. If a part has several of the three keys, only the first one tested
// counts.
void addPart(std::vector<double>& mix, const QJsonObject& part, double offset, double gain,
    SynthContext& context, ArtOutput& qel, const QString& soundName)
{
    if (part.contains(QLatin1String("tone"))) {
        const QJsonObject tone = part.value(QLatin1String("tone")).toObject();
        addTone(mix, tone, offset + number(tone, "at", 0.0), gain, context);
    } else if (part.contains(QLatin1String("noise"))) {
        const QJsonObject noise = part.value(QLatin1String("noise")).toObject();
        addNoise(mix, noise, offset + number(noise, "at", 0.0), gain, context);
    } else if (part.contains(QLatin1String("repeat"))) {
        const QJsonObject repeat = part.value(QLatin1String("repeat")).toObject();
        const int count = repeat.value(QLatin1String("count")).toInt(1);
        const double every = number(repeat, "every", 0.05);
        const double jitter = number(repeat, "jitter", 0.0);
        const double spread = number(repeat, "gainSpread", 0.0);
        const QJsonObject inner = repeat.value(QLatin1String("part")).toObject();
        for (int i = 0; i < count; ++i) {
            // With every = 0.05 and jitter = 0.01 the third pass starts between 0.09 and 0.11 s.
            // The lower limit keeps the first pass from starting before the repeat itself.
            const double shift = std::max(0.0, i * every + (context.unit() - 0.5) * 2.0 * jitter);
            // The spread only lowers the gain: 0.3 gives factors from 0.7 to 1. This draw and the
            // one for jitter happen even when both settings are 0, so changing them does not shift
            // the noise that follows.
            const double level = gain * (1.0 - spread * context.unit());
            addPart(mix, inner, offset + number(repeat, "at", 0.0) + shift, level, context, qel, soundName);
        }
    } else {
        qel.addError(QStringLiteral("sound %1: a part is neither tone, noise nor repeat").arg(soundName));
    }
}

QByteArray waveFile(const std::vector<double>& samples, int rate)
{
    QByteArray pcm;
    pcm.resize(static_cast<qsizetype>(samples.size() * 2));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Clamping comes before the conversion so that a peak above 1 flattens instead of wrapping
        // round. A sample of 0.3 becomes 9830.
        const auto value
            = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0, 1.0) * 32767.0));
        qToLittleEndian(value, pcm.data() + i * 2);
    }
    QByteArray file;
    const auto put32 = [&file](std::uint32_t value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        file.append(bytes, 4);
    };
    const auto put16 = [&file](std::uint16_t value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        file.append(bytes, 2);
    };
    file.append("RIFF");
    // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    put32(static_cast<std::uint32_t>(36 + pcm.size()));
    file.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(rate));
    // Bytes per second, followed by bytes per sample and bits per sample. The three must agree
    // with the 16-bit mono data.
    put32(static_cast<std::uint32_t>(rate * 2));
    put16(2);
    put16(16);
    file.append("data");
    put32(static_cast<std::uint32_t>(pcm.size()));
    file.append(pcm);
    return file;
}

} // namespace

void fnGenerateSounds(ArtOutput& qel)
{
    QJsonObject root;
    if (!fnLoadArtJson(QStringLiteral("sounds/sounds.json"), root, qel)) {
        return;
    }
    const int rate = root.value(QLatin1String("sampleRate")).toInt(44100);
    const QJsonObject sounds = root.value(QLatin1String("sounds")).toObject();
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
        const QJsonObject sound = it.value().toObject();
        const double length = number(sound, "length", 0.0);
        // A missing length reads as 0 and is refused too. The upper limit bounds the buffer, to
        // 220500 samples at 44100 Hz.
        if (length <= 0.0 || length > 5.0) {
            qel.addError(
                QStringLiteral("sound %1: the length must lie between 0 and 5 seconds").arg(it.key()));
            continue;
        }
        SynthContext context;
        context.rate = rate;
        // Every sound has its own noise so that adding one sound leaves the others as they were.
        std::uint32_t seed = static_cast<std::uint32_t>(root.value(QLatin1String("seed")).toInt(1));
        for (const QChar c : it.key()) {
            // The order of the letters counts, and overflow simply wraps in unsigned arithmetic.
            // From a seed of 1, "AB" gives 1 * 31 + 65 = 96, then 96 * 31 + 66 = 3042. Renaming a
            // sound therefore changes its noise.
            seed = seed * 31U + c.unicode();
        }
        context.random.seed(seed);
        std::vector<double> mix(static_cast<std::size_t>(std::lround(length * rate)), 0.0);
        for (const QJsonValue& part : sound.value(QLatin1String("parts")).toArray()) {
            addPart(mix, part.toObject(), 0.0, 1.0, context, qel, it.key());
        }
        const double loudest = std::accumulate(mix.begin(), mix.end(), 0.0,
            [](double most, double value) { return std::max(most, std::abs(value)); });
        const double peak = number(sound, "peak", 0.3);
        // A silent mix stays as it is, since scaling would divide by zero. Otherwise a loudest
        // sample of 1.5 with a peak of 0.3 scales everything by 0.2, so gains within a sound
        // matter only relative to each other.
        if (loudest > 0.0) {
            for (double& sample : mix) {
                sample *= peak / loudest;
            }
        }
        qel.addFile("WAVE", it.key().toStdString(), waveFile(mix, rate));
    }
}
