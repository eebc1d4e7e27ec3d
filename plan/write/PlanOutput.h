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
        if (piece_.size() >= kPieceSize) HandOn();
        return *this;
    }
    PlanOutput& operator+=(char c) {
        piece_.push_back(c);
        if (piece_.size() >= kPieceSize) HandOn();
        return *this;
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
