/*
 * Turns a control event into a call of one CalculatorDialog handler. RouteEvent scans a constant
 * table whose rows pair an event kind and a range of control IDs with a function pointer. That
 * pointer leads to an instance of Call, which invokes the member handler with or without the ID.
 * No state is kept between events.
 */
#include "dialog/EventRouting.h"

#include <array>
#include <functional>
#include <type_traits>

namespace mondrel {
namespace {

using Handler = void (*)(CalculatorDialog&, ControlId);

// Calls a member handler, passing the control ID where the handler takes one.
template <auto member>
void Call(CalculatorDialog& dialog, ControlId id) {
    // OnCalculate and OnHddSizeEdited take no ID and would not compile in the first branch; if
    // constexpr discards it for them, so both kinds of handler fit the one Handler signature.
    if constexpr (std::is_invocable_v<decltype(member), CalculatorDialog&, ControlId>) {
        std::invoke(member, dialog, id);
    } else {
        std::invoke(member, dialog);
    }
}

struct Route {
    UserEvent event;
    // Both ends are inclusive. The audio group pickers, 1408 and 1410, have a row each so that
    // 1409 is not matched.
    ControlId first;
    ControlId last;
    Handler handler;
};

}  // namespace

bool RouteEvent(CalculatorDialog& dialog, UserEvent event, ControlId id) {
    using D = CalculatorDialog;
    using enum UserEvent;
    // The table lives here because most handlers it names are private: the
    // dialog lets only RouteEvent reach them.
    static constexpr std::array kRoutes = {
        Route{Clicked, kFirstCountButton, kLastCountButton, &Call<&D::OnChannelCountClicked>},
        Route{Clicked, kFirstChannelCheck, kLastChannelCheck, &Call<&D::OnChannelCheckClicked>},
        Route{SelectionChanged, kFirstResolutionPicker, kLastResolutionPicker, &Call<&D::OnChannelPickerChanged>},
        Route{SelectionChanged, kFirstFpsPicker, kLastFpsPicker, &Call<&D::OnChannelPickerChanged>},
        Route{SelectionChanged, kGroupResolutionA, kGroupResolutionB, &Call<&D::OnGroupResolutionChanged>},
        Route{SelectionChanged, kGroupFpsA, kGroupFpsB, &Call<&D::OnGroupFpsChanged>},
        Route{SelectionChanged, kGroupAudioA, kGroupAudioA, &Call<&D::OnGroupAudioChanged>},
        Route{SelectionChanged, kGroupAudioB, kGroupAudioB, &Call<&D::OnGroupAudioChanged>},
        Route{Clicked, kCalculateButton, kCalculateButton, &Call<&D::OnCalculate>},
        Route{EditChanged, kHddSizePicker, kHddSizePicker, &Call<&D::OnHddSizeEdited>},
        Route{EditChanged, kFirstBitRateBox, kLastBitRateBox, &Call<&D::OnBitRateEdited>},
        Route{FocusLost, kFirstBitRateBox, kLastBitRateBox, &Call<&D::OnBitRateFocusLost>},
    };

    for (const Route& route : kRoutes) {
        // The event kind must match as well, since a bit-rate box has two rows: for ID 1235,
        // EditChanged leads to OnBitRateEdited and FocusLost to OnBitRateFocusLost.
        if (route.event == event && id >= route.first && id <= route.last) {
            route.handler(dialog, id);
            return true;
        }
    }
    return false;
}

}  // namespace mondrel
