#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mondrel {

// The text a writer produces, handed on in pieces of a bounded size as it
// grows: however long the output, only a piece of it is held at a time.
class PlanOutput {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit PlanOutput(Sink sink) : sink_(std::move(sink)) { piece_.reserve(kPieceSize + kPieceSize / 4); }

    PlanOutput& operator+=(std::string_view text) {
        piece_.append(text);
        HandOnWhenFull();
        return *this;
    }
    PlanOutput& operator+=(char c) {
        piece_.push_back(c);
        HandOnWhenFull();
        return *this;
    }

    // The piece being filled, for a writer that appends to it in place and
    // may take back what it appended since it last handed it on; it then
    // calls HandOnWhenFull() where the piece may go.
    std::string& Piece() { return piece_; }
    void HandOnWhenFull() {
        if (piece_.size() >= kPieceSize) HandOn();
    }

    // Hands on what is held; the last piece must be handed on so.
    void HandOn() {
        sink_(piece_);
        piece_.clear();
    }

private:
    static constexpr std::size_t kPieceSize = 1 << 16;

    Sink sink_;
    std::string piece_;
};

}  // namespace mondrel
