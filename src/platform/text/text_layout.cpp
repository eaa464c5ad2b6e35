#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace tarnwick {
namespace {

/// How far below its top a line has its baseline, unless the letters of the first line reach
/// higher. It puts capitals in the middle of the line.
constexpr float kAscent = 0.85F;
/// The room below the last baseline, unless the letters of that line reach further down.
constexpr float kDescent = 1 - kAscent;
constexpr float kShrinkStep = 0.96F;
constexpr float kUnlimited = std::numeric_limits<float>::max();

bool IsChinese(char32_t character) {
    return character >= 0x2e80;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ，。、：；！？）》」』】”’…,.:;!?)%";
    constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
    if (before == ' ') return after != ' ';
    return (IsChinese(before) || IsChinese(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

/// Lines, measured in fractions of the font size.
struct Lines {
    struct Line {
        int begin;
        int end;
        float width;
    };

    std::vector<Line> lines;
    float width = 0;
    bool cutsWord = false;
    /// How far the ink of the first line reaches above its baseline, and that of the last below.
    float firstAscent = 0;
    float lastDescent = 0;

    float Ascent() const { return std::max(firstAscent, kAscent); }

    /// From the highest ink of the first line to the lowest of the last.
    float Height(float lineHeight) const {
        return Ascent() + std::max(lastDescent, kDescent) +
               lineHeight * static_cast<float>(Count(lines) - 1);
    }
};

class LineBreaker {
public:
    LineBreaker(const std::vector<Letter>& letters, FontMetrics& metrics) : _letters(letters) {
        for (int i = 0; i < Count(letters); ++i) {
            const Letter& letter = letters[i];
            float advance = metrics.Advance(letter.font, letter.character);
            if (i + 1 < Count(letters) && letters[i + 1].font == letter.font) {
                advance += metrics.Kerning(letter.font, letter.character, At(i + 1));
            }
            _pens.push_back(_pens.back() + advance);
            _inks.push_back(metrics.Ink(letter.font, letter.character));
        }
    }

    float Width(int begin, int end) const { return _pens[end] - _pens[begin]; }

    Lines Break(float room) const {
        Lines result;
        int begin = 0;
        int lastBreak = 0;
        for (int i = 0; i < Count(_letters); ++i) {
            if (At(i) == '\n') {
                AddLine(result, begin, i);
                begin = lastBreak = i + 1;
                continue;
            }
            if (i == begin) continue;
            if (MayBreakBetween(At(i - 1), At(i))) lastBreak = i;
            if (At(i) == ' ' || Width(begin, i + 1) <= room) continue;
            result.cutsWord = result.cutsWord || lastBreak == begin;
            if (lastBreak == begin) lastBreak = i;
            AddLine(result, begin, lastBreak);
            begin = lastBreak;
        }
        AddLine(result, begin, Count(_letters));
        return result;
    }

private:
    char32_t At(int index) const { return _letters[index].character; }

    void AddLine(Lines& result, int begin, int end) const {
        while (end > begin && At(end - 1) == ' ') --end;
        result.lines.push_back({begin, end, Width(begin, end)});
        result.width = std::max(result.width, Width(begin, end));
        float above = 0;
        float below = 0;
        for (int i = begin; i < end; ++i) {
            above = std::max(above, _inks[i].above);
            below = std::max(below, _inks[i].below);
        }
        if (result.lines.size() == 1) result.firstAscent = above;
        result.lastDescent = below;
    }

    const std::vector<Letter>& _letters;
    /// Where each letter would start if all stood on one line, and where that line would end.
    std::vector<float> _pens{0};
    std::vector<InkHeight> _inks;
};

/// The lines at the largest size that fits, which is left in `layout`.
Lines ShrinkToFit(const LineBreaker& breaker, const TextStyle& style, Vec2 box,
                  TextLayout& layout) {
    const float smallest = style.size * style.shrinkTo;
    for (layout.size = style.size;; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
        const Vec2 room{box.x > 0 ? box.x / layout.size : kUnlimited,
                        box.y > 0 ? box.y / layout.size : kUnlimited};
        Lines lines = breaker.Break(style.wrap ? room.x : kUnlimited);
        layout.overflows =
            lines.cutsWord || lines.width > room.x || lines.Height(style.lineHeight) > room.y;
        if (!layout.overflows || layout.size <= smallest) return lines;
    }
}

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const TextStyle& style, const Rect& box,
                      FontMetrics& metrics) {
    const LineBreaker breaker(letters, metrics);
    TextLayout layout;
    const Lines lines = ShrinkToFit(breaker, style, box.Size(), layout);
    const Vec2 extent = Vec2{lines.width, lines.Height(style.lineHeight)} * layout.size;
    const Vec2 corner = box.At(style.align) - extent * style.align;
    layout.bounds = {corner, corner + extent};

    float baseline = layout.bounds.max.y - lines.Ascent() * layout.size;
    for (const Lines::Line& line : lines.lines) {
        const float left = corner.x + (lines.width - line.width) * layout.size * style.align.x;
        const auto penAt = [&](int index) {
            return Vec2{left + breaker.Width(line.begin, index) * layout.size, baseline};
        };
        for (int i = line.begin; i < line.end; ++i)
            layout.letters.push_back({letters[i], penAt(i)});
        layout.end = penAt(Count(letters));
        baseline -= style.lineHeight * layout.size;
    }
    return layout;
}

}  // namespace tarnwick
