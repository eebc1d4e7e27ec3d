/*
 * Drives the simulated window with random user actions and checks after each one that the controls
 * still agree with each other. One object holds the random generator, the window and the control
 * that last lost the focus; an action updates them and the check reads them. Each session is set
 * by its seed, and a failure message names seed and step, so a failing run can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/Presets.h"
#include "dialog/NumberReading.h"
#include "tests/support/RowState.h"
#include "tests/support/SimulatedWindow.h"

namespace mondrel::testing {
namespace {

// Long random sessions of clicks, choices, typing and focus changes; after
// every action the window must still be in a state the dialog can show.
class RandomUse {
public:
    explicit RandomUse(unsigned seed) : random_(seed) { SimulatedWindow::Open(window_); }

    // Performs one of nine equally likely actions. The focus move returns early because it records
    // the control that was left; the other actions end by clearing that record, so the range check
    // applies right after a focus move and not later, when the box may have been edited again.
    void Act() {
        switch (Pick(9)) {
        case 0:
            window_.Click(CountButton(kChannelCounts[Pick(7)]));
            break;
        case 1:
            window_.Click(ChannelCheck(Pick(kChannelSlots)));
            break;
        case 2:
            ChooseIn(ChannelPicker());
            break;
        case 3:
            ChooseIn(GroupPicker());
            break;
        case 4:
            window_.Edit(EditablePicker(), RandomText());
            break;
        case 5: {
            // Has to be read before the move, which changes it.
            const ControlId from = window_.surface.FocusedControl();
            window_.MoveFocus(AnyControl());
            lastLeft_ = from;
            return;
        }
        case 6:
            window_.Click(kCalculateButton);
            break;
        case 7:
            window_.Edit(BitRateBox(Pick(kChannelSlots)), RandomText());
            break;
        default:
            window_.Edit(kHddSizePicker, RandomText());
            break;
        }
        lastLeft_ = 0;
    }

    // The ASSERT macros return from the function they stand in, here and in the list helper, so
    // the caller has to ask whether a fatal failure occurred.
    void ExpectConsistent(const std::string& where) const {
        const MemorySurface& s = window_.surface;
        const int count = window_.dialog.ChannelCount();
        for (ControlId button = kFirstCountButton; button <= kLastCountButton; ++button) {
            const bool isCount = CountOfButton(button) == count;
            ASSERT_EQ(s.At(button).checked, isCount) << where;
        }
        ASSERT_EQ(s.At(kGroupAudioB).enabled, count > kGroupSize) << where;

        for (int k = 0; k < kChannelSlots; ++k) {
            const RowState state = RowStateOf(s, k);
            if (k < count) {
                ASSERT_TRUE(state == RowState::InUseOn || state == RowState::InUseOff)
                    << where << " channel " << k + 1 << " is " << ToString(state);
            } else {
                ASSERT_EQ(state, RowState::OutOfUse) << where << " channel " << k + 1;
            }
            ExpectBitRateListFitsPickers(k, where);
            const Text& box = s.At(BitRateBox(k)).text;
            // An empty box passes too, as all_of is true for an empty range; the lower limit is
            // enforced on leaving, not while typing.
            ASSERT_TRUE(std::all_of(box.begin(), box.end(), IsAsciiDigit)) << where << " channel " << k + 1;
        }

        // The range holds once a box has really lost the focus. If the focus is still there,
        // because the move ended on the same box or a correction took it back, the user has not
        // left it yet.
        if (lastLeft_ >= kFirstBitRateBox && lastLeft_ <= kLastBitRateBox && s.FocusedControl() != lastLeft_) {
            const std::int32_t value = LeadingInteger(s.At(lastLeft_).text);
            ASSERT_TRUE(value >= 32 && value <= 16384) << where;
        }
        const Text& disk = s.At(kHddSizePicker).text;
        // Two forms are allowed. Digits without a leading zero, or no text at all, may stand as
        // typed, even 99999999999, which is beyond 32 bits. Anything else must equal its own
        // leading integer written out, which admits 0 and -5 but not 0250 or 12a.
        const bool plainDigits =
            std::all_of(disk.begin(), disk.end(), IsAsciiDigit) && (disk.empty() || disk.front() != u'0');
        ASSERT_TRUE(plainDigits || disk == DecimalText(LeadingInteger(disk))) << where;
    }

private:
    // The distribution includes both ends, hence n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // The extra index also keeps the range valid for an empty list, where Pick is called with 1
    // and gives 0.
    void ChooseIn(ControlId picker) {
        // Now and then an index past the list, which a user cannot choose.
        window_.Choose(picker, Pick(static_cast<int>(window_.surface.At(picker).items.size()) + 1));
    }

    ControlId ChannelPicker() {
        const int k = Pick(kChannelSlots);
        const ControlId pickers[] = {ResolutionPicker(k), FpsPicker(k), AudioPicker(k), BitRateBox(k)};
        return pickers[Pick(4)];
    }
    // The group B audio picker is included even while it is disabled, when choosing in it must
    // have no effect.
    ControlId GroupPicker() {
        const ControlId pickers[] = {kGroupResolutionA, kGroupResolutionB, kGroupFpsA,
                                     kGroupFpsB,        kGroupAudioA,      kGroupAudioB};
        return pickers[Pick(6)];
    }
    ControlId EditablePicker() {
        const int k = Pick(kChannelSlots);
        const ControlId pickers[] = {ResolutionPicker(k), FpsPicker(k), kGroupResolutionA, kGroupFpsB};
        return pickers[Pick(4)];
    }
    ControlId AnyControl() {
        return allControls_[static_cast<std::size_t>(Pick(static_cast<int>(allControls_.size())))];
    }

    Text RandomText() {
        // Zeros and nines are repeated to make leading zeros and large numbers more frequent. The
        // escapes are a full-width digit, a letter whose low byte equals that of the digit 0, and
        // an Arabic-Indic digit; none of them may pass as an ASCII digit.
        static constexpr char16_t kAlphabet[] = u"0123456789000999-+ .,ae\uFF11\u0130\u0661";
        const int length = Pick(14);
        Text text;
        // The size of the array includes the terminating null, which the - 1 keeps out of the
        // text.
        for (int i = 0; i < length; ++i) text.push_back(kAlphabet[Pick(static_cast<int>(std::size(kAlphabet)) - 1)]);
        return text;
    }

    void ExpectBitRateListFitsPickers(int k, const std::string& where) const {
        const MemorySurface& s = window_.surface;
        const int resolution = s.At(ResolutionPicker(k)).selected;
        const int fps = s.At(FpsPicker(k)).selected;
        const auto& items = s.At(BitRateBox(k)).items;
        std::vector<Text> row;
        for (const std::int32_t bitRate : BitRateChoices(resolution, fps)) row.push_back(DecimalText(bitRate));
        // A picker with typed text has no selection, and its channel's list
        // waits for the next choice; with both chosen, the list is their row.
        if (resolution >= 0 && fps >= 0) {
            ASSERT_EQ(items, row) << where << " channel " << k + 1;
        }
    }

    std::mt19937 random_;
    const std::vector<ControlId> allControls_ = AllControlIds();
    SimulatedWindow window_;
    // 0 means that the last action was not a focus move; it lies outside the range of the bit rate
    // boxes.
    ControlId lastLeft_ = 0;
};

// 12 sessions of 1500 steps make 18000 actions. The test stops at the first fatal failure, since
// later steps would start from a state already known to be wrong.
TEST(RandomUse, KeepsEveryRowListAndBoxConsistent) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        RandomUse session(seed);
        for (int step = 0; step < 1500; ++step) {
            session.Act();
            session.ExpectConsistent("seed " + std::to_string(seed) + " step " + std::to_string(step));
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

}  // namespace
}  // namespace mondrel::testing
