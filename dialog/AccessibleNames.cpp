#include "dialog/AccessibleNames.h"

#include <algorithm>
#include <optional>

#include "dialog/WindowLayout.h"

namespace mondrel {
namespace {

using enum ControlKind;

constexpr int Right(const DialogRect& r) { return r.x + r.width; }
constexpr int Bottom(const DialogRect& r) { return r.y + r.height; }

// A closed picker is a line of text high, whatever its dropped height.
constexpr int kLineHeight = 8;
constexpr DialogRect ShownRect(const ControlLayout& control) {
    return IsPicker(control.kind) ? DialogRect{control.rect.x, control.rect.y, control.rect.width, kLineHeight}
                                  : control.rect;
}

constexpr bool SharesColumns(const DialogRect& a, const DialogRect& b) { return a.x < Right(b) && b.x < Right(a); }
constexpr bool SharesRows(const DialogRect& a, const DialogRect& b) { return a.y < Bottom(b) && b.y < Bottom(a); }
constexpr bool Contains(const DialogRect& outer, const DialogRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && Right(inner) <= Right(outer) && Bottom(inner) <= Bottom(outer);
}

// The group box around a place, or nullptr.
const ControlLayout* FrameAround(const DialogRect& place) {
    for (const ControlLayout& control : kWindowLayout) {
        if (control.kind == GroupBox && Contains(control.rect, place)) return &control;
    }
    return nullptr;
}

// A fixed text that stands beside the control within the same group box:
// the nearest one on its line to its left, the one that follows it closely
// on its line (a unit), or the nearest one above it in its column.
enum class Side { Left, Right, Above };
constexpr int kUnitDistance = 8;  // two characters

const ControlLayout* FixedTextBeside(const ControlLayout& control, Side side) {
    const DialogRect place = ShownRect(control);
    const ControlLayout* frame = FrameAround(place);
    const ControlLayout* nearest = nullptr;
    int nearestDistance = 0;
    for (const ControlLayout& text : kWindowLayout) {
        if (text.kind != Label || text.id != kNoId) continue;
        std::optional<int> distance;
        switch (side) {
        case Side::Left:
            if (SharesRows(text.rect, place) && Right(text.rect) <= place.x) distance = place.x - Right(text.rect);
            break;
        case Side::Right:
            if (SharesRows(text.rect, place) && text.rect.x >= Right(place) &&
                text.rect.x - Right(place) <= kUnitDistance) {
                distance = text.rect.x - Right(place);
            }
            break;
        case Side::Above:
            if (SharesColumns(text.rect, place) && Bottom(text.rect) <= place.y) distance = place.y - Bottom(text.rect);
            break;
        }
        if (distance && (nearest == nullptr || *distance < nearestDistance) && FrameAround(text.rect) == frame) {
            nearest = &text;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

// A window text as a name: one line, "(" after a space, no closing colon.
Text AsName(TextView text) {
    Text name;
    for (const char16_t c : text) {
        if (c == u'(' && !name.empty() && name.back() != u' ') name += u' ';
        name += c == u'\n' ? u' ' : c;
    }
    while (!name.empty() && (name.back() == u':' || name.back() == u' ')) name.pop_back();
    return name;
}

Text TextOf(const ControlLayout* control) { return control == nullptr ? Text() : AsName(control->text); }

void Append(Text& name, const Text& part) {
    if (part.empty()) return;
    if (!name.empty()) name += u' ';
    name += part;
}

// The first channel of the group a group picker governs.
std::optional<int> GroupOf(ControlId id) {
    if (IsGroupAPicker(id)) return 0;
    if (IsGroupBPicker(id)) return kGroupSize;
    return std::nullopt;
}

// The channel's name, "CH05", as its check box carries it.
Text ChannelName(int k) { return TextOf(FindControl(ChannelCheck(k))); }

// The row's name: its channel, or its caption and the channels it governs.
Text RowName(const ControlLayout& control) {
    if (const int k = ChannelOf(control.id); k >= 0) return ChannelName(k);
    Text name = TextOf(FixedTextBeside(control, Side::Left));
    if (const auto first = GroupOf(control.id)) {
        Append(name, ChannelName(*first) + u" to " + ChannelName(*first + kGroupSize - 1));
    }
    return name;
}

}  // namespace

Text AccessibleName(ControlId id) {
    const ControlLayout* control = FindControl(id);
    if (control == nullptr) return {};
    if (!IsPicker(control->kind) && control->kind != Label) return AsName(control->text);
    Text name = RowName(*control);
    Append(name, TextOf(FixedTextBeside(*control, Side::Above)));
    if (name.empty()) name = TextOf(FrameAround(ShownRect(*control)));
    if (const Text unit = TextOf(FixedTextBeside(*control, Side::Right)); !unit.empty()) {
        Append(name, u"(" + unit + u")");
    }
    return name;
}

Text AccessibleText(TextView windowText) {
    Text text(windowText);
    std::replace(text.begin(), text.end(), u'\n', u' ');
    return text;
}

Text AccessibleDescription(ControlId id) {
    if (id < kFirstChannelCheck || id > kLastChannelCheck) return {};
    return u"When checked, " + ChannelName(id - kFirstChannelCheck) + u" takes part in the calculation";
}

}  // namespace mondrel
