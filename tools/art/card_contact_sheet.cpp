#include "art/card_contact_sheet.h"

#include "art/card_geometry.h"
#include "art/card_index.h"

#include <QPainter>

#include <algorithm>
#include <string>

namespace {

const QColor kTable(0x1F, 0x6B, 0x3A);
constexpr int kMargin = 16;

QImage bitmap(const ArtOutput& qel, const std::string& name)
{
    return qel.image("BITMAP", name).convertToFormat(QImage::Format_RGB32);
}

// The faces of a scalable set at a size, as the program makes them: the sheet scaled, cut into
// cells and given indexes from the numbers and suits images of the size.
std::vector<QImage> scalableFaces(const ArtOutput& qel, const std::string& set, char letter)
{
    const QSize card = fnCardSizeOfLetter(letter);
    const QImage sheet
        = qel.image("RCDATA", "CZ" + set)
              .convertToFormat(QImage::Format_RGB32)
              .scaled(5 * card.width(), 12 * card.height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const std::string prefix = "CZ" + set;
    const TIndexImages indexes = fnPrepareIndexImages(
        bitmap(qel, prefix + "_NUMBERS_" + letter), bitmap(qel, prefix + "_SUITS_" + letter));
    std::vector<QImage> faces;
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int column = (rank - 1) % 5;
            const int row = 3 * suit + (rank - 1) / 5;
            QImage face = sheet.copy(column * card.width(), row * card.height(), card.width(), card.height());
            fnComposeIndexes(face, suit, rank, indexes);
            faces.push_back(face);
        }
    }
    faces.push_back(sheet.copy(3 * card.width(), 11 * card.height(), card.width(), card.height()));
    return faces;
}

std::vector<QImage> fixedFaces(const ArtOutput& qel, const std::string& set, char letter)
{
    const QSize card = fnCardSizeOfLetter(letter);
    std::vector<QImage> faces;
    for (const char suit : {'H', 'D', 'C', 'S'}) {
        const QImage sheet = bitmap(qel, std::string("C") + letter + set + suit);
        for (int rank = 1; rank <= 13; ++rank) {
            faces.push_back(sheet.copy(
                (rank - 1) % 5 * card.width(), (rank - 1) / 5 * card.height(), card.width(), card.height()));
        }
    }
    return faces;
}

// Draws a face on the canvas with its corners blended into what lies beneath, as the program's
// corner routine does with the corner images of the size.
void drawCard(QImage& canvas, const QImage& face, QPoint at, const ArtOutput& qel, char letter)
{
    const std::string prefix = std::string("crd_") + letter + "_a";
    const QImage alpha = bitmap(qel, prefix + "1");
    const QImage region = bitmap(qel, prefix + "2");
    const QImage outline = bitmap(qel, prefix + "3");
    QImage card = face;
    const int side = alpha.width();
    for (int corner = 0; corner < 4; ++corner) {
        const QTransform turn = QTransform().rotate(90.0 * corner);
        const QImage a = alpha.transformed(turn);
        const QImage r = region.transformed(turn);
        const QImage o = outline.transformed(turn);
        const int left = corner == 1 || corner == 2 ? card.width() - side : 0;
        const int top = corner >= 2 ? card.height() - side : 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QPoint onCanvas = at + QPoint(left + x, top + y);
                if (!canvas.rect().contains(onCanvas) || qRed(r.pixel(x, y)) == 0) {
                    continue;
                }
                const double weight = qRed(a.pixel(x, y)) / 255.0;
                const QRgb under = canvas.pixel(onCanvas);
                const QRgb own = card.pixel(left + x, top + y);
                const auto blend
                    = [weight](int b, int c) { return static_cast<int>(b * weight + c * (1 - weight)); };
                QRgb result = qRgb(blend(qRed(under), qRed(own)), blend(qGreen(under), qGreen(own)),
                    blend(qBlue(under), qBlue(own)));
                const QRgb line = o.pixel(x, y);
                const bool neither = (line & 0xFFFFFF) != 0 && (line & 0xFFFFFF) != 0xFFFFFF;
                if (neither && qRed(result) > 200 && qGreen(result) > 200 && qBlue(result) > 200) {
                    result = line;
                }
                card.setPixel(left + x, top + y, result);
            }
        }
    }
    QPainter painter(&canvas);
    painter.drawImage(at, card);
}

// A run of faces laid down a column with the fan step of the size.
int drawFan(QImage& canvas, const std::vector<QImage>& faces, const std::vector<int>& order, QPoint at,
    int step, const ArtOutput& qel, char letter)
{
    for (std::size_t i = 0; i < order.size(); ++i) {
        drawCard(canvas, faces[static_cast<std::size_t>(order[i])],
            at + QPoint(0, static_cast<int>(i) * step), qel, letter);
    }
    return faces.front().height() + static_cast<int>(order.size() - 1) * step;
}

// Multiplies the canvas by a grey or tinted template, as the program's modulate drawing does.
void modulate(QImage& canvas, const QImage& shade, QPoint at)
{
    for (int y = 0; y < shade.height(); ++y) {
        for (int x = 0; x < shade.width(); ++x) {
            const QPoint point = at + QPoint(x, y);
            if (!canvas.rect().contains(point)) {
                continue;
            }
            const QRgb m = shade.pixel(x, y);
            const QRgb c = canvas.pixel(point);
            canvas.setPixel(
                point, qRgb(qRed(c) * qRed(m) / 255, qGreen(c) * qGreen(m) / 255, qBlue(c) * qBlue(m) / 255));
        }
    }
}

// The shadow of a lifted card, built from the templates as the program builds it.
void drawShadow(QImage& canvas, QRect card, const ArtOutput& qel)
{
    const QImage right = bitmap(qel, "crd_shd1");
    const QImage bottom = bitmap(qel, "crd_shd2");
    const int extent = 31;
    modulate(canvas, right, QPoint(card.right() + 1 + extent - right.width(), card.top()));
    modulate(canvas, bottom, QPoint(card.left(), card.bottom() + 1 + extent - bottom.height()));
}

// A glow template made into a coloured glow over the canvas.
void drawGlow(QImage& canvas, const QImage& glow, QPoint at, const QColor& colour)
{
    for (int y = 0; y < glow.height(); ++y) {
        for (int x = 0; x < glow.width(); ++x) {
            const QPoint point = at + QPoint(x, y);
            if (!canvas.rect().contains(point)) {
                continue;
            }
            const double a = qRed(glow.pixel(x, y)) / 255.0;
            const QRgb c = canvas.pixel(point);
            const auto mixed
                = [a](int under, int over) { return static_cast<int>(under + (over - under) * a); };
            canvas.setPixel(point,
                qRgb(mixed(qRed(c), colour.red()), mixed(qGreen(c), colour.green()),
                    mixed(qBlue(c), colour.blue())));
        }
    }
}

// The gap between neighbouring cards of a size in the rows of whole sets.
int cardGap(QSize card)
{
    return std::max(4, card.width() / 12);
}

void label(QImage& canvas, QPoint at, const QString& text)
{
    QPainter painter(&canvas);
    painter.setPen(QColor(0xE8, 0xF0, 0xE8));
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(at, text);
}

} // namespace

QImage fnDrawCardContactSheet(const ArtOutput& qel)
{
    // Wide enough for a row of the largest cards with the joker and the stack face beside it; the
    // canvas is cut to the height used at the end.
    const QSize largest = fnCardSizeOfLetter('Z');
    QImage canvas(2 * kMargin + 14 * largest.width() + 13 * cardGap(largest), 3600, QImage::Format_RGB32);
    canvas.fill(kTable);
    int y = kMargin;

    // The default set at three sizes, every card, with the joker and the stack face.
    for (const char letter : {'Z', 'B', 'N'}) {
        const QSize card = fnCardSizeOfLetter(letter);
        const int gap = cardGap(card);
        label(canvas, QPoint(kMargin, y + 12), QStringLiteral("Modern (012) at %1").arg(QLatin1Char(letter)));
        y += 20;
        const std::vector<QImage> faces = scalableFaces(qel, "012", letter);
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 0; rank < 13; ++rank) {
                drawCard(canvas, faces[static_cast<std::size_t>(13 * suit + rank)],
                    QPoint(kMargin + rank * (card.width() + gap), y), qel, letter);
            }
            y += card.height() + gap;
        }
        QImage joker = bitmap(qel, "JOKER_Z").scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        drawCard(canvas, joker, QPoint(kMargin + 13 * (card.width() + gap), y - 4 * (card.height() + gap)),
            qel, letter);
        drawCard(canvas, faces.back(),
            QPoint(kMargin + 13 * (card.width() + gap), y - 3 * (card.height() + gap)), qel, letter);
        y += 8;
    }

    // Fanned piles at the three sizes with the fan steps of the program.
    label(canvas, QPoint(kMargin, y + 12), QStringLiteral("Fanned piles (Z, B, N; large print at Z)"));
    y += 20;
    int x = kMargin;
    int tallest = 0;
    const std::vector<int> run = {12, 50, 10, 35, 8, 20, 6};
    for (const auto& [letter, step] : {std::pair {'Z', 31}, std::pair {'B', 17}, std::pair {'N', 11}}) {
        const std::vector<QImage> faces = scalableFaces(qel, "012", letter);
        tallest = std::max(tallest, drawFan(canvas, faces, run, QPoint(x, y), step, qel, letter));
        x += faces.front().width() + 24;
    }
    {
        const std::vector<QImage> faces = scalableFaces(qel, "013", 'Z');
        tallest = std::max(tallest, drawFan(canvas, faces, run, QPoint(x, y), 55, qel, 'Z'));
        x += faces.front().width() + 24;
    }
    // A lifted card with its shadow, and the overlays on cards of size Z.
    {
        const std::vector<QImage> faces = scalableFaces(qel, "012", 'Z');
        const QPoint lifted(x, y);
        drawShadow(canvas, QRect(lifted, faces[0].size()), qel);
        drawCard(canvas, faces[25], lifted, qel, 'Z');
        x += 146 + 60;
        drawCard(canvas, faces[38], QPoint(x + 7, y + 7), qel, 'Z');
        drawGlow(canvas, bitmap(qel, "highl_crd_alph"), QPoint(x, y), QColor(0xFF, 0xFF, 0xCC));
        modulate(canvas, bitmap(qel, "sel_crd_brd"), QPoint(x + 7, y + 7));
        x += 160 + 24;
        drawCard(canvas, faces[11], QPoint(x + 14, y + 14), qel, 'Z');
        drawGlow(canvas, bitmap(qel, "sug_mov_alph"), QPoint(x, y), QColor(0xC5, 0xDC, 0xFF));
        modulate(canvas, bitmap(qel, "sel_crd_brd"), QPoint(x + 14, y + 14));
        x += 174 + 24;
        drawCard(canvas, faces[4], QPoint(x + 14, y + 14), qel, 'Z');
        drawGlow(canvas, bitmap(qel, "sel_crd_alph"), QPoint(x, y), QColor(0xFF, 0xFF, 0xCC));
        modulate(canvas, bitmap(qel, "sel_crd_brd"), QPoint(x + 14, y + 14));
    }
    y += tallest + 24;

    // The other scalable sets at size B, and the fixed sets at B and N.
    const auto row = [&](const QString& title, const std::vector<QImage>& faces, char letter, int firstSuit) {
        const QSize card = fnCardSizeOfLetter(letter);
        label(canvas, QPoint(kMargin, y + 12), title);
        y += 20;
        for (int i = 0; i < 26; ++i) {
            drawCard(canvas, faces[static_cast<std::size_t>(13 * firstSuit + i)],
                QPoint(kMargin + i * (card.width() + 4), y), qel, letter);
        }
        y += card.height() + 10;
    };
    for (const auto& [set, name] : {std::pair {"002", "English Pattern"}, std::pair {"011", "Medieval"},
             std::pair {"013", "Large Print"}}) {
        row(QStringLiteral("%1 (%2) at B").arg(QLatin1String(name), QLatin1String(set)),
            scalableFaces(qel, set, 'B'), 'B', 2);
    }
    for (const auto& [set, letter] :
        {std::pair {"001", 'B'}, std::pair {"004", 'B'}, std::pair {"004", 'N'}}) {
        row(QStringLiteral("Fixed set %1 at %2").arg(QLatin1String(set)).arg(QLatin1Char(letter)),
            fixedFaces(qel, set, letter), letter, 0);
    }
    return canvas.copy(0, 0, canvas.width(), std::min(canvas.height(), y + kMargin));
}
