#pragma once

// Message maps: static tables from (message, notification code, control ID
// range) to member functions. A class's table names its base class's table,
// so a message not found in the class's own entries is looked up in its
// base's, and so on.

#include <windows.h>

#include <span>
#include <type_traits>

class CCmdTarget;

// Control notifications that a dialog hands back to the control's own object.
inline constexpr UINT kReflectedCommand = WM_APP + 0x3C00;

// One message as it travels through the tables.
struct MessageArgs {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
};

using MessageThunk = bool (*)(CCmdTarget& target, MessageArgs& args);

struct MessageEntry {
    UINT message;
    UINT code;  // notification code, for WM_COMMAND and reflected commands
    UINT firstId;  // control ID range, for WM_COMMAND
    UINT lastId;
    MessageThunk thunk;
};

struct MessageMap {
    const MessageMap* base;
    std::span<const MessageEntry> entries;
};

namespace message_map_detail {

template <class>
struct MemberClass;
template <class C, class F>
struct MemberClass<F C::*> {
    using type = C;
};

// Calls the member handler with what it asks for: nothing, the control ID,
// or the message itself, whose parameters it reads and whose result it sets.
// A handler returning bool says whether it dealt with the message (false
// leaves it to the platform); a handler returning a handle gives the
// message's result.
template <auto handler>
bool Invoke(CCmdTarget& target, MessageArgs& args) {
    using Class = typename MemberClass<decltype(handler)>::type;
    auto& self = static_cast<Class&>(target);
    auto call = [&] {
        if constexpr (std::is_invocable_v<decltype(handler), Class&, MessageArgs&>) {
            return (self.*handler)(args);
        } else if constexpr (std::is_invocable_v<decltype(handler), Class&, UINT>) {
            return (self.*handler)(static_cast<UINT>(LOWORD(args.wParam)));
        } else {
            return (self.*handler)();
        }
    };
    using Result = decltype(call());
    if constexpr (std::is_same_v<Result, bool>) {
        return call();
    } else if constexpr (std::is_void_v<Result>) {
        call();
        return true;
    } else {
        args.result = reinterpret_cast<LRESULT>(call());
        return true;
    }
}

}  // namespace message_map_detail

// A window message, such as WM_PAINT.
template <auto handler>
constexpr MessageEntry OnMessage(UINT message) {
    return {message, 0, 0, 0, &message_map_detail::Invoke<handler>};
}

// A command or notification from the controls firstId to lastId.
template <auto handler>
constexpr MessageEntry OnCommandRange(UINT code, UINT firstId, UINT lastId) {
    return {WM_COMMAND, code, firstId, lastId, &message_map_detail::Invoke<handler>};
}

template <auto handler>
constexpr MessageEntry OnCommand(UINT id) {
    return OnCommandRange<handler>(BN_CLICKED, id, id);
}

// A control's own notification, handed back to its object by the dialog.
template <auto handler>
constexpr MessageEntry OnReflectedCommand(UINT code) {
    return {kReflectedCommand, code, 0, 0xFFFF, &message_map_detail::Invoke<handler>};
}

// Finds the first entry for the message along the chain of tables and runs
// it; false when no entry dealt with it.
bool DispatchMessageMap(const MessageMap& map, CCmdTarget& target, MessageArgs& args);
