/*
 * Writes one recorder's section piece by piece to the output, in the order it is read: title,
 * channels, figures, disk options if there are any, and the chart. Each helper closes the elements
 * it opens, so the pieces can follow one another freely. Channel numbers are not stored: the table
 * and the chart's labels each count from 1 through the same entries, and agree only while both
 * advance by an entry's count.
 */
#include "plan/write/ReportSection.h"

#include <string>
#include <vector>

#include "core/Presets.h"
#include "plan/write/Histogram.h"
#include "plan/write/HtmlText.h"
#include "plan/write/RecorderRows.h"
#include "plan/write/ReportHtml.h"

namespace mondrel {
namespace {

// Beyond this, a chart of one bar each would be too long to read or print.
constexpr std::size_t kMostChannelBars = 12;

// `first` is the entry's lowest channel number. With first 5, count 4 and the name Yard the label
// is "CH 5–8 Yard (4 channels)"; with count 1 it is "CH 5 Yard".
std::string ChannelLabel(std::size_t first, const ChannelFigures& channel) {
    const std::int32_t count = channel.planned->count;
    std::string label = "CH " + std::to_string(first);
    if (count > 1) label += "\xE2\x80\x93" + std::to_string(first + static_cast<std::size_t>(count) - 1);
    if (Names(channel.planned->name)) label += " " + *channel.planned->name;
    if (count > 1) label += " (" + std::to_string(count) + " channels)";
    return label;
}

std::string ChannelChart(const RecorderFigures& figures) {
    constexpr std::string_view kCaption = "Data per day of each channel (Gbyte).";
    constexpr std::string_view kTitle = "Data per day of each channel, in Gbyte";
    // Counts entries, not channels: one entry of 64 channels is a single bar, while 13 entries
    // make a histogram.
    if (figures.channels.size() > kMostChannelBars) {
        std::vector<CountedValue> days;
        days.reserve(figures.channels.size());
        for (const ChannelFigures& channel : figures.channels) {
            // Weighted by the entry's count, so that the histogram counts channels and not
            // entries.
            days.push_back({channel.dayValue, static_cast<std::size_t>(channel.planned->count)});
        }
        const auto bins = HistogramBars(days, kHistogramBins, "Gbyte a day", {"channel", "channels"}, kNeverFullText);
        return Figure("Number of channels by data per day (Gbyte).", "Number of channels by data per day", bins);
    }
    std::vector<ChartBar> bars;
    std::size_t first = 1;
    for (const ChannelFigures& channel : figures.channels) {
        // The value is that of one channel, not of the entry's channels together. A channel has no
        // target, so the mark stays empty.
        bars.push_back({ChannelLabel(first, channel), channel.dayValue, channel.day + " Gbyte", {}, {}, false});
        // Entries of 4, 1 and 2 channels start at 1, 5 and 6.
        first += static_cast<std::size_t>(channel.planned->count);
    }
    return Figure(kCaption, kTitle, bars);
}

void WriteChannels(PlanOutput& out, const RecorderFigures& figures) {
    const std::vector<ChannelColumn> columns = ChannelColumns(figures);
    out += "<table class=\"channels\"><caption>Channels</caption><thead>" + HeadingRow(ChannelHeadings(columns)) +
           "</thead>\n<tbody>\n";
    std::size_t number = 0;
    for (const ChannelFigures& channel : figures.channels) {
        const std::string name = channel.planned->name.value_or("");
        const std::string bitRate = BitRateText(*channel.planned, "\xE2\x89\x88 ");  // "≈ "
        const std::string camera = CameraText(*channel.planned);
        // The entry only views these strings, so they are kept in variables that last until the
        // cells are made.
        const ChannelEntry entry{channel, name, bitRate, camera};
        // An entry's cells are made once for all its channels.
        std::string afterNumber;
        for (const ChannelColumn& column : columns) {
            const std::string_view text = column.cell(entry);
            // Words take the cell for text from the plan, since a channel's name is among them.
            afterNumber += column.kind == CellKind::Words ? TextCell(text) : Cell(text);
        }
        afterNumber += "</tr>\n";
        for (std::int32_t copy = 0; copy < channel.planned->count; ++copy) {
            out += "<tr><th scope=\"row\">";
            // The number runs on across entries: after one of two channels, the next starts at 3.
            out += std::to_string(++number);
            out += "</th>";
            out += afterNumber;
        }
    }
    out += "</tbody></table>\n";
}

void WriteFigures(PlanOutput& out, const PlannedRecorder& recorder, const RecorderFigures& figures) {
    out += "<table class=\"figures\"><caption>Figures</caption><tbody>\n";
    for (const auto& [label, value] : FigureRows(recorder, figures)) {
        out += "<tr>" + RowHeading(label) + Cell(value) + "</tr>\n";
    }
    out += "</tbody></table>\n";
}

// The sizes to buy from, the suggested one said in its row.
void WriteOptions(PlanOutput& out, const OptionTable& options) {
    out += "<table class=\"options\"><caption>Disk options</caption><thead>" + HeadingRow(options.headings) +
           "</thead>\n<tbody>\n";
    for (const std::vector<std::string>& cells : options.rows) {
        out += "<tr>";
        // Needs a kind for each cell, which DiskOptionTable provides by skipping the same columns
        // in both.
        for (std::size_t c = 0; c < cells.size(); ++c) out += RowCell(c, options.kinds[c], cells[c]);
        out += "</tr>\n";
    }
    out += "</tbody></table>\n";
}

}  // namespace

void WriteRecorderSection(PlanOutput& out, std::size_t number, const PlannedRecorder& recorder,
                          const RecorderFigures& figures) {
    // Names the section by its heading; the number must differ between recorders for the id to be
    // unique on the page.
    const std::string id = "recorder-" + std::to_string(number);
    out += "<section class=\"recorder\" aria-labelledby=\"" + id + "\">\n<h2 id=\"" + id + "\">" +
           HtmlText(RecorderTitle(number, recorder)) + "</h2>\n";
    WriteChannels(out, figures);
    WriteFigures(out, recorder, figures);
    if (!figures.options.empty()) WriteOptions(out, DiskOptionTable(figures));
    out += ChannelChart(figures);
    out += "</section>\n";
}

}  // namespace mondrel
