/*
 * Searches a class's message table and then its bases' tables, calling the matching entries until
 * one deals with the message.
 */
#include "shell/framework/MessageMap.h"

namespace {

bool Matches(const MessageEntry& entry, const MessageArgs& args) {
    if (entry.message != args.message) return false;
    // Only commands carry a code and an ID in wParam; other messages match by number alone.
    if (args.message != WM_COMMAND && args.message != kReflectedCommand) return true;
    const UINT code = HIWORD(args.wParam);
    const UINT id = LOWORD(args.wParam);
    return entry.code == code && id >= entry.firstId && id <= entry.lastId;
}

}  // namespace

bool DispatchMessageMap(const MessageMap& map, CCmdTarget& target, MessageArgs& args) {
    for (const MessageMap* table = &map; table != nullptr; table = table->base) {
        for (const MessageEntry& entry : table->entries) {
            // A handler that returns false does not end the search, so a base class entry may
            // still take the message.
            if (Matches(entry, args) && entry.thunk(target, args)) return true;
        }
    }
    return false;
}
