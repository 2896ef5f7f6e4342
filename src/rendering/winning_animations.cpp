#include "rendering/winning_animations.h"

#include "foundation/card_codes.h"
#include "foundation/random.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kOffList = -10000;
constexpr std::int64_t kRowPauseMicros = 700000;
constexpr int kRowDrop = 35;

int randomFace()
{
    return fnRandom(kCardsPerDeck) + 1;
}

void restart(std::vector<TWinStep>& steps)
{
    steps.push_back({TWinStep::Kind::Restart});
}

void draw(std::vector<TWinStep>& steps, int card, int x, int y)
{
    steps.push_back({TWinStep::Kind::Draw, card, x, y});
}

void waitSinceRestart(std::vector<TWinStep>& steps, std::int64_t micros)
{
    steps.push_back({TWinStep::Kind::WaitSinceRestart, 0, 0, 0, micros});
}

void pause(std::vector<TWinStep>& steps, std::int64_t micros)
{
    steps.push_back({TWinStep::Kind::Pause, 0, 0, 0, micros});
}

// A random left edge at which a whole card fits in the width.
int randomFittingX(const TWinArea& area)
{
    const int x = fnRandom(area.Width);
    return std::max(0, std::min(x, area.Width - area.CardWidth));
}

// Cards anywhere, hanging over every edge by up to half a card.
class TOpenOrder final : public TWinningAnimation {
public:
    explicit TOpenOrder(const TWinArea& area)
        : mArea(area)
    {
    }

    void NextSteps(std::vector<TWinStep>& steps) override
    {
        const int halfWidth = mArea.CardWidth / 2;
        const int halfHeight = mArea.CardHeight / 2;
        const int x = fnRandom(mArea.Width + halfWidth) - halfWidth;
        const int y = fnRandom(mArea.Height + halfHeight) - halfHeight;
        restart(steps);
        draw(steps, randomFace(), x, y);
        if (++mCount % 5 == 0)
            waitSinceRestart(steps, 2 * mArea.FrameMicros);
    }

private:
    TWinArea mArea;
    int mCount = 0;
};

// The start of a new row (or column) of the overlapping patterns: a third of a card back after an odd
// count, a quarter after an even one.
int restartOffset(int count, int cardExtent)
{
    return count % 2 != 0 ? -cardExtent / 3 : -cardExtent / 4;
}

// Rows of overlapping cards from the top left, each row a little further down.
class TLeftToRight final : public TWinningAnimation {
public:
    explicit TLeftToRight(const TWinArea& area)
        : mArea(area)
        , mX(-20)
        , mY(area.Top)
    {
    }

    void NextSteps(std::vector<TWinStep>& steps) override
    {
        restart(steps);
        draw(steps, randomFace(), mX, mY);
        if (++mCount % 5 == 0)
            waitSinceRestart(steps, 2 * mArea.FrameMicros);
        mX += mArea.LargePrint ? static_cast<int>(mArea.CardWidth / 3.9) : static_cast<int>(mArea.CardWidth / 5.8);
        if (mX >= mArea.Width) {
            ++mRows;
            mX = restartOffset(mRows, mArea.CardWidth);
            pause(steps, kRowPauseMicros);
            mY += kRowDrop;
        }
        if (mY + mArea.CardHeight >= mArea.Height) {
            mX = restartOffset(mRows, mArea.CardWidth);
            mY = mArea.Top;
        }
    }

private:
    TWinArea mArea;
    int mX;
    int mY;
    int mRows = 0;
    int mCount = 0;
};

// Columns of overlapping cards from the top left, each column a little further right; once the columns
// reach the right edge they start again a little right of where the previous sweep began.
class TUpToDown final : public TWinningAnimation {
public:
    explicit TUpToDown(const TWinArea& area)
        : mArea(area)
        , mX(-10)
        , mY(area.Top)
    {
    }

    void NextSteps(std::vector<TWinStep>& steps) override
    {
        restart(steps);
        draw(steps, randomFace(), mX, mY);
        ++mCount;
        if (mCount % 5 == 2 || mCount % 5 == 4)
            waitSinceRestart(steps, mArea.FrameMicros * 5 / 2);
        mY += mArea.LargePrint ? static_cast<int>(mArea.CardHeight / 3.9)
                               : static_cast<int>(mArea.CardHeight / 5.3);
        if (mY >= mArea.Height) {
            ++mColumns;
            mY = restartOffset(mColumns, mArea.CardHeight);
            pause(steps, kRowPauseMicros);
            mX += static_cast<int>(mArea.CardWidth / 1.5);
        }
        if (mX >= mArea.Width) {
            mY = restartOffset(mColumns, mArea.CardHeight);
            mOffset += 35;
            if (mOffset >= mArea.Width)
                mOffset = 35;
            mX = mOffset;
        }
    }

private:
    TWinArea mArea;
    int mX;
    int mY;
    int mColumns = 0;
    int mOffset = 0;
    int mCount = 0;
};

// A card bouncing along 45-degree lines between the edges; each segment has a new length of step and a
// new face.
class TLines final : public TWinningAnimation {
public:
    explicit TLines(const TWinArea& area)
        : mArea(area)
        , mX(randomFittingX(area))
        , mY(area.Top)
    {
    }

    void NextSteps(std::vector<TWinStep>& steps) override
    {
        const int length = fnRandom(8) + 4;
        int dx = mSignX * length;
        int dy = mSignY * length;
        // A direction turns only when it heads for the edge it would cross: a card that ended its last
        // segment a little over an edge then moves away from it instead of jittering along it.
        if ((dx < 0 && mX + dx < 1) || (dx > 0 && mX + dx + mArea.CardWidth >= mArea.Width))
            dx = -dx;
        if ((dy < 0 && mY + dy <= mArea.Top) || (dy > 0 && mY + dy + mArea.CardHeight >= mArea.Bottom))
            dy = -dy;
        mSignX = dx < 0 ? -1 : 1;
        mSignY = dy < 0 ? -1 : 1;
        const int card = randomFace();
        do {
            restart(steps);
            draw(steps, card, mX, mY);
            mX += dx;
            mY += dy;
            waitSinceRestart(steps, 2 * mArea.FrameMicros);
        } while (!touchesEdge());
    }

private:
    bool touchesEdge() const
    {
        return mX < 1 || mX + mArea.CardWidth >= mArea.Width || mY <= mArea.Top
            || mY + mArea.CardHeight >= mArea.Bottom;
    }

    TWinArea mArea;
    int mX;
    int mY;
    int mSignX = 1;
    int mSignY = 1;
};

// A stage of a festoon: the vertical step of each of its frames and how many frames it has.
struct TStage {
    int step;
    int frames;
};

// Cards that drop from the top, bounce off the bottom in smaller and smaller arcs and slide out of the
// window sideways, leaving their trail.
class TFestoons final : public TWinningAnimation {
public:
    explicit TFestoons(const TWinArea& area)
        : mArea(area)
    {
    }

    void NextSteps(std::vector<TWinStep>& steps) override
    {
        const int direction = (fnRandom(10) + 1) % 2 == 0 ? 1 : -1;
        mDx = direction * (fnRandom(5) + 2);
        mX = randomFittingX(mArea);
        mY = mArea.Top + fnRandom(40) - 50;
        mCard = randomFace();
        fall(steps);
        const int f = (fnRandom(10) + 1) % 2 != 0 ? 2 : 3;
        bounce(steps, f);
    }

private:
    void frame(std::vector<TWinStep>& steps, int step)
    {
        restart(steps);
        draw(steps, mCard, mX, mY);
        mX += mDx;
        mY += step;
        waitSinceRestart(steps, mArea.FrameMicros);
    }

    // The drop, which ends where the card reaches the bottom.
    void fall(std::vector<TWinStep>& steps)
    {
        static constexpr TStage kFall[] = {{0, 1}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16},
            {17, 18}, {19, 101}};
        for (const TStage& stage : kFall) {
            for (int n = 0; n < stage.frames; ++n) {
                frame(steps, stage.step);
                if (mY + mArea.CardHeight >= mArea.Bottom)
                    return;
            }
        }
    }

    void bounce(std::vector<TWinStep>& steps, int f)
    {
        const TStage stages[] = {{-19, 1}, {-17, 1}, {-15, f + 1}, {-13, f + 2}, {-11, f + 3}, {-9, f + 4},
            {-7, f + 3}, {-5, f + 2}, {-3, f + 1}, {-1, f}, {0, f - 1}, {0, f - 1}, {1, f}, {3, f + 1},
            {5, f + 2}, {7, f + 3}, {9, f + 4}, {11, f + 3}, {13, f + 2}, {15, f + 1}, {17, 1}, {19, 1},
            {-15, 2}, {-13, 4}, {-11, 5}, {-9, 6}, {-7, 6}, {-5, 5}, {-3, 4}, {-1, 2}, {0, 1}, {0, 1}, {1, 2},
            {3, 4}, {5, 5}, {7, 6}, {9, 5}, {11, 5}, {13, 4}, {15, 2}, {-11, 1}, {-9, 2}, {-7, 4}, {-5, 5},
            {-3, 4}, {-1, 2}, {0, 1}, {0, 1}, {1, 2}, {3, 4}, {5, 5}, {7, 4}, {9, 2}, {11, 1}, {-7, 1},
            {-5, 2}, {-3, 4}, {-1, 5}, {0, 4}, {0, 1}, {1, 2}, {3, 4}, {5, 5}, {7, 4}, {0, 1001}};
        for (const TStage& stage : stages) {
            for (int n = 0; n < stage.frames; ++n) {
                frame(steps, stage.step);
                if (mX > mArea.Width || mX < -mArea.CardWidth)
                    return;
            }
        }
    }

    TWinArea mArea;
    int mDx = 0;
    int mX = 0;
    int mY = 0;
    int mCard = 0;
};

// Cards laid along circles around random centres; only the places where a card shows at least partly
// are drawn.
class TCircles final : public TWinningAnimation {
public:
    explicit TCircles(const TWinArea& area)
        : mArea(area)
    {
        fnBuildCirclePoints(kRadius, kMaxPoints, mXs, mYs);
    }

    void NextSteps(std::vector<TWinStep>& steps) override
    {
        int x0 = fnRandom(mArea.Width);
        if (x0 > mArea.Width - kRadius)
            x0 = mArea.Width - kRadius - x0;
        int y0 = fnRandom(mArea.Height);
        if (y0 > mArea.Height - kRadius)
            y0 = mArea.Height - kRadius - y0;
        const int card = randomFace();
        for (std::size_t i = 0; i < mXs.size(); ++i) {
            const int x = x0 + mXs[i];
            const int y = y0 + mYs[i];
            const bool shows = x < mArea.Width && y < mArea.Height && x + mArea.CardWidth > 0
                && y + mArea.CardHeight > 0;
            if (mXs[i] == kOffList || !shows)
                continue;
            restart(steps);
            draw(steps, card, x, y);
            waitSinceRestart(steps, mArea.FrameMicros);
        }
    }

private:
    static constexpr int kRadius = 150;
    static constexpr int kMaxPoints = 300;
    TWinArea mArea;
    std::vector<int> mXs;
    std::vector<int> mYs;
};

} // namespace

const std::array<std::string, kWinningAnimationCount>& fnWinningAnimationNames()
{
    static const std::array<std::string, kWinningAnimationCount> names
        = {"Festoons", "Circles", "Lines", "Open order", "Left to right", "Up to down"};
    return names;
}

std::string fnResolveWinningAnimationName(const std::string& name)
{
    const auto& names = fnWinningAnimationNames();
    if (std::find(names.begin(), names.end(), name) != names.end())
        return name;
    return names[static_cast<std::size_t>(fnRandom(kWinningAnimationCount))];
}

std::unique_ptr<TWinningAnimation> fnMakeWinningAnimation(const std::string& name, const TWinArea& area)
{
    const auto& names = fnWinningAnimationNames();
    if (name == names[0])
        return std::make_unique<TFestoons>(area);
    if (name == names[1])
        return std::make_unique<TCircles>(area);
    if (name == names[2])
        return std::make_unique<TLines>(area);
    if (name == names[3])
        return std::make_unique<TOpenOrder>(area);
    if (name == names[4])
        return std::make_unique<TLeftToRight>(area);
    if (name == names[5])
        return std::make_unique<TUpToDown>(area);
    return nullptr;
}

void fnBuildCirclePoints(int radius, int maxIndex, std::vector<int>& xs, std::vector<int>& ys)
{
    const int side = 2 * radius;
    QImage outline(std::max(side, 1), std::max(side, 1), QImage::Format_RGB32);
    outline.fill(Qt::white);
    {
        QPainter painter(&outline);
        painter.setPen(Qt::black);
        painter.drawEllipse(0, 0, side - 1, side - 1);
    }
    const auto isOutline = [&outline](int x, int y) { return (outline.pixel(x, y) & 0xFFFFFFu) == 0; };
    std::vector<std::pair<int, int>> found;
    for (int y = 0; y < side; ++y) {
        for (int x = radius + 1; x < side; ++x) {
            if (isOutline(x, y)) {
                found.emplace_back(x, y);
                break;
            }
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = radius - 1; x >= 0; --x) {
            if (isOutline(x, y)) {
                found.emplace_back(x, y);
                break;
            }
        }
    }
    xs.assign(static_cast<std::size_t>(std::max(maxIndex, 0)), kOffList);
    ys.assign(xs.size(), kOffList);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.size() && kept < xs.size(); i += 4, ++kept) {
        xs[kept] = found[i].first;
        ys[kept] = found[i].second;
    }
}
