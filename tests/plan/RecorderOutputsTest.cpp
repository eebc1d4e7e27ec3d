// The table of what the formats write of a recorder and of the plan: every
// output a format lists has its name there, and something to show.
#include <gtest/gtest.h>

#include "plan/write/RecorderOutputs.h"

namespace mondrel {
namespace {

struct Format {
    Listing listing;
    std::string_view (*name)(const RecorderOutput& output);
};

const Format kFormats[] = {
    {Listing::Json, [](const RecorderOutput& output) { return output.key; }},
    {Listing::Csv, [](const RecorderOutput& output) { return output.column; }},
    {Listing::Figures, [](const RecorderOutput& output) { return output.label; }},
    {Listing::Summary, [](const RecorderOutput& output) { return output.heading; }},
};

// (GCC with -fsanitize=undefined cannot compare a function's address with
// null as it compiles, so this is a test rather than a static_assert.)
TEST(RecorderOutputs, EveryOutputOfAFormatHasItsNameAndSomethingToShow) {
    for (const Format& format : kFormats) {
        for (const RecorderOutput* output : RecorderOutputsOf(format.listing)) {
            ASSERT_NE(output, nullptr);
            EXPECT_FALSE(format.name(*output).empty()) << static_cast<int>(format.listing);
            const bool ownText = format.listing == Listing::Figures || format.listing == Listing::Summary;
            // JSON writes the disks, the channels and the options from their own outputs.
            const bool jsonWritesIt = format.listing == Listing::Json &&
                                      (output->type == JsonType::Disks || output->type == JsonType::Channels ||
                                       output->type == JsonType::Options);
            EXPECT_TRUE(output->value != nullptr || (ownText && output->shown != nullptr) || jsonWritesIt)
                << format.name(*output);
        }
    }
    for (const Listing listing : {Listing::Json, Listing::Figures, Listing::Summary}) {
        for (const TotalOutput* output : TotalOutputsOf(listing)) {
            ASSERT_NE(output, nullptr);
            EXPECT_NE(output->value, nullptr) << output->key;
            if (listing == Listing::Json) {
                EXPECT_FALSE(output->key.empty());
            }
            if (listing == Listing::Figures) {
                EXPECT_FALSE(output->label.empty());
            }
        }
    }
}

}  // namespace
}  // namespace mondrel
