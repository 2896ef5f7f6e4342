/*
 * Loads the JSON art sources and turns the path data and colours in them into Qt objects.
 * fnLoadArtJson parses a file and puts palette entries in place of "$name" texts, so later readers
 * meet plain values. fnParseSvgPath pulls commands and numbers from a PathScanner and carries the
 * current point, the start of the subpath and the last control point from one command to the next.
 * Load and palette problems go to the shared error list, while path errors go back to the caller
 * as text.
 */
#include "art/vector_paths.h"

#include "art/art_output.h"
#include "art/art_sources.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <optional>

namespace {

// Walks SVG path data: commands are letters, numbers are separated by blanks or commas or follow
// one another directly ("1-2", "0.5.5").
class PathScanner {
public:
    explicit PathScanner(const QString& data)
        : mData(data)
    {
    }

    void skipSeparators()
    {
        while (mAt < mData.size() && (mData[mAt].isSpace() || mData[mAt] == QLatin1Char(','))) {
            ++mAt;
        }
    }

    // Skips separators first, so trailing blanks end the parse and are not taken for a command.
    bool atEnd()
    {
        skipSeparators();
        return mAt >= mData.size();
    }

    // Looks at one character without taking it. A lone "-" passes here and is refused by
    // takeNumber.
    bool nextIsNumber()
    {
        skipSeparators();
        if (mAt >= mData.size()) {
            return false;
        }
        const QChar c = mData[mAt];
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    }

    // The caller must have seen atEnd() return false, as there is no check of the end here. Any
    // character is accepted; fnParseSvgPath rejects the letters it does not know.
    QChar takeCommand()
    {
        skipSeparators();
        return mData[mAt++];
    }

    // Takes the longest run that forms one number. A sign inside the run or a second dot ends it,
    // so "1-2" reads as 1 and -2, and "0.5.5" as 0.5 and .5.
    std::optional<double> takeNumber()
    {
        skipSeparators();
        const qsizetype start = mAt;
        if (mAt < mData.size() && (mData[mAt] == QLatin1Char('-') || mData[mAt] == QLatin1Char('+'))) {
            ++mAt;
        }
        bool dot = false;
        bool digits = false;
        while (mAt < mData.size()) {
            const QChar c = mData[mAt];
            if (c.isDigit()) {
                digits = true;
            } else if (c == QLatin1Char('.') && !dot) {
                dot = true;
            } else {
                break;
            }
            ++mAt;
        }
        if (digits && mAt < mData.size()
            && (mData[mAt] == QLatin1Char('e') || mData[mAt] == QLatin1Char('E'))) {
            // Looks ahead with a separate index, so that the "e" is consumed only when digits
            // follow. "1e-3" is read whole, while "1e" gives 1 and leaves the "e" for the next
            // read.
            qsizetype exponent = mAt + 1;
            if (exponent < mData.size()
                && (mData[exponent] == QLatin1Char('-') || mData[exponent] == QLatin1Char('+'))) {
                ++exponent;
            }
            if (exponent < mData.size() && mData[exponent].isDigit()) {
                mAt = exponent;
                while (mAt < mData.size() && mData[mAt].isDigit()) {
                    ++mAt;
                }
            }
        }
        if (!digits) {
            // Going back over a lone sign or dot makes the reported position point at the start of
            // the bad text.
            mAt = start;
            return std::nullopt;
        }
        bool ok = false;
        const double value = mData.mid(start, mAt - start).toDouble(&ok);
        if (!ok) {
            return std::nullopt;
        }
        return value;
    }

    qsizetype position() const { return mAt; }

private:
    // Held by reference, so the text must outlive the scanner.
    const QString& mData;
    qsizetype mAt = 0;
};

} // namespace

// Each pass of the loop handles one command with one set of numbers, and the command stays in
// force while more numbers follow. "M 1 2 3 4 l 5 0" moves to (1, 2), draws a line to (3, 4) and
// another to (8, 4). Empty data gives an empty path without an error.
QPainterPath fnParseSvgPath(const QString& data, QString* error)
{
    PathScanner scanner(data);
    QPainterPath path;
    QPointF current;
    QPointF start;
    QPointF lastControl; // The second control point of the last curve, for S and T.
    QChar lastCommand;
    QChar command;
    // Returning a fresh path drops whatever was built before the error, so callers never get half
    // a shape.
    const auto fail = [&](const QString& why) {
        if (error) {
            *error = QStringLiteral("%1 at character %2").arg(why).arg(scanner.position());
        }
        return QPainterPath();
    };

    while (!scanner.atEnd()) {
        if (!scanner.nextIsNumber()) {
            command = scanner.takeCommand();
        } else if (command.isNull() || command.toUpper() == QLatin1Char('Z')) {
            // Z takes no numbers, so letting one through after it would repeat Z without moving
            // the scanner, and the loop would not end.
            return fail(QStringLiteral("a number without a command"));
        }
        const bool relative = command.isLower();
        const QChar kind = command.toUpper();
        // Copied before the current point changes, so every pair of a relative curve counts from
        // the point where the curve began. At (10, 10), "c 0 5 5 5 10 0" has the control points
        // (10, 15) and (15, 15) and ends at (20, 10).
        const QPointF origin = relative ? current : QPointF();

        // Reads the given count of numbers; a missing one is a syntax error.
        double n[6] = {};
        const auto take = [&](int count) {
            for (int i = 0; i < count; ++i) {
                const std::optional<double> value = scanner.takeNumber();
                if (!value) {
                    return false;
                }
                n[i] = *value;
            }
            return true;
        };

        if (kind == QLatin1Char('Z')) {
            path.closeSubpath();
            // Relative commands after a close count from the start of the subpath, not from the
            // last point drawn.
            current = start;
            lastCommand = kind;
            continue;
        }
        if (kind == QLatin1Char('M')) {
            if (!take(2)) {
                return fail(QStringLiteral("M needs two numbers"));
            }
            current = origin + QPointF(n[0], n[1]);
            start = current;
            path.moveTo(current);
            // Further pairs after a move are lines.
            command = relative ? QLatin1Char('l') : QLatin1Char('L');
        } else if (kind == QLatin1Char('L')) {
            if (!take(2)) {
                return fail(QStringLiteral("L needs two numbers"));
            }
            current = origin + QPointF(n[0], n[1]);
            path.lineTo(current);
        } else if (kind == QLatin1Char('H')) {
            if (!take(1)) {
                return fail(QStringLiteral("H needs a number"));
            }
            // The other coordinate stays as it was: from (3, 7), "H 10" goes to (10, 7) and "h 10"
            // to (13, 7).
            current.setX((relative ? current.x() : 0.0) + n[0]);
            path.lineTo(current);
        } else if (kind == QLatin1Char('V')) {
            if (!take(1)) {
                return fail(QStringLiteral("V needs a number"));
            }
            current.setY((relative ? current.y() : 0.0) + n[0]);
            path.lineTo(current);
        } else if (kind == QLatin1Char('C')) {
            if (!take(6)) {
                return fail(QStringLiteral("C needs six numbers"));
            }
            const QPointF c1 = origin + QPointF(n[0], n[1]);
            lastControl = origin + QPointF(n[2], n[3]);
            current = origin + QPointF(n[4], n[5]);
            path.cubicTo(c1, lastControl, current);
        } else if (kind == QLatin1Char('S')) {
            if (!take(4)) {
                return fail(QStringLiteral("S needs four numbers"));
            }
            const bool follows = lastCommand == QLatin1Char('C') || lastCommand == QLatin1Char('S');
            // Mirrors the previous control point through the current point for a smooth join: with
            // the current point (10, 0) and the control (8, 4), the new one is (12, -4). This must
            // be worked out before lastControl and current are overwritten. After any other
            // command the first control is the current point itself.
            const QPointF c1 = follows ? 2 * current - lastControl : current;
            lastControl = origin + QPointF(n[0], n[1]);
            current = origin + QPointF(n[2], n[3]);
            path.cubicTo(c1, lastControl, current);
        } else if (kind == QLatin1Char('Q')) {
            if (!take(4)) {
                return fail(QStringLiteral("Q needs four numbers"));
            }
            lastControl = origin + QPointF(n[0], n[1]);
            current = origin + QPointF(n[2], n[3]);
            path.quadTo(lastControl, current);
        } else if (kind == QLatin1Char('T')) {
            if (!take(2)) {
                return fail(QStringLiteral("T needs two numbers"));
            }
            const bool follows = lastCommand == QLatin1Char('Q') || lastCommand == QLatin1Char('T');
            // Stored even when nothing is mirrored, since a following T mirrors this computed
            // point in turn. After "M 0 0 Q 5 5 10 0", "T 20 0" gets the control point (15, -5).
            lastControl = follows ? 2 * current - lastControl : current;
            current = origin + QPointF(n[0], n[1]);
            path.quadTo(lastControl, current);
        } else {
            return fail(QStringLiteral("unsupported command \"%1\"").arg(command));
        }
        // Kept in upper case, so the checks in S and T treat relative and absolute curves alike.
        lastCommand = kind;
    }
    return path;
}

namespace {

// Replaces every text "$name" in the value by the entry of that name in the palette.
QJsonValue withPalette(
    const QJsonValue& value, const QJsonObject& palette, ArtOutput& errors, const QString& file)
{
    // The whole text after the "$" is the name, and a "$" further inside a text has no effect. The
    // entry may be any JSON value, but it is not searched for further names.
    if (value.isString()) {
        const QString text = value.toString();
        if (!text.startsWith(QLatin1Char('$'))) {
            return value;
        }
        const QJsonValue colour = palette.value(text.mid(1));
        if (colour.isUndefined()) {
            errors.addError(QStringLiteral("%1: \"%2\" is not in the palette").arg(file, text));
        }
        return colour;
    }
    if (value.isArray()) {
        // Qt's JSON containers have value semantics, so the copy is changed and returned. Object
        // keys are left alone.
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            array[i] = withPalette(array.at(i), palette, errors, file);
        }
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            it.value() = withPalette(it.value(), palette, errors, file);
        }
        return object;
    }
    return value;
}

} // namespace

bool fnLoadArtJson(const QString& relative, QJsonObject& root, ArtOutput& errors)
{
    QByteArray data;
    if (!fnReadArtSource(relative, data, errors)) {
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        errors.addError(QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                            .arg(relative, parseError.errorString())
                            .arg(parseError.offset));
        return false;
    }
    // The caller's object is untouched up to here, so a failed load leaves it as it was.
    root = document.object();
    // A file may name its colours once in a palette and use them as "$name" everywhere else.
    const QJsonObject palette = root.value(QLatin1String("palette")).toObject();
    if (!palette.isEmpty()) {
        // The palette is taken out so that its own entries are not rewritten, then put back for
        // callers that read it. An unknown name is recorded as an error, yet the load still
        // returns true.
        root.remove(QLatin1String("palette"));
        root = withPalette(root, palette, errors, relative).toObject();
        root.insert(QLatin1String("palette"), palette);
    }
    return true;
}

// QColor::fromString() also knows colour names such as "red". A value that is not a text gives no
// valid colour and so the fallback.
QColor fnArtColour(const QJsonValue& value, const QColor& fallback)
{
    const QColor colour = QColor::fromString(value.toString());
    return colour.isValid() ? colour : fallback;
}
