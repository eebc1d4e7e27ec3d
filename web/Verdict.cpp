/*
 * Words a recorder's computed figures for the page: VerdictOf builds the full sentences, SummaryOf
 * the short cells of one summary line. Both take the days wanted from the recorder's written text
 * through PlainDecimal, so 3e1 reads as 30. The shortfall is worked out on decimal digits held as
 * text, not in floating point, so it agrees exactly with the two numbers printed beside it.
 */
#include "web/Verdict.h"

#include <algorithm>
#include <charconv>

#include "core/DiskArray.h"
#include "plan/write/RecorderRows.h"

namespace mondrel {
namespace {

// A plain decimal's digits before and after its point.
struct DecimalParts {
    std::string whole;
    std::string fraction;
};

DecimalParts PartsOf(std::string_view decimal) {
    const std::size_t point = decimal.find('.');
    if (point == std::string_view::npos) return {std::string(decimal), ""};
    return {std::string(decimal.substr(0, point)), std::string(decimal.substr(point + 1))};
}

// The decimal's digits with `decimals` digits after the point, as one whole
// number of `width` digits.
std::string Scaled(const DecimalParts& parts, std::size_t decimals, std::size_t width) {
    std::string fraction = parts.fraction;
    fraction.resize(decimals, '0');
    const std::string digits = parts.whole + fraction;
    return std::string(width - digits.size(), '0') + digits;
}

// A decimal's text without the zeros that say nothing, keeping `kept`
// decimals at least.
std::string Tidied(std::string whole, std::string fraction, std::size_t kept) {
    // A whole part of zeros alone gives npos here, so the minimum keeps its last digit and "000"
    // becomes "0".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (fraction.size() > kept && fraction.back() == '0') fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

// Digits of a number written out longer than this are not written out.
constexpr int kLongestPlain = 40;

// Cases run from the least to the most detailed: no limit on the days, no target, target met,
// target missed. A missing keepsRetention counts as missed.
std::string DaysLine(const PlannedRecorder& recorder, const RecorderFigures& figures, const std::string& wanted) {
    const bool target = recorder.retentionDays.has_value();
    const std::string met = ": the " + wanted + " days wanted are met";
    if (!figures.fullDays) return "Keeps every day (" + FullRecordText(figures.fullDays) + ")" + (target ? met : "");
    const std::string& kept = *figures.fullDays;
    if (!target) return "Keeps " + kept + " days";
    if (figures.keepsRetention.value_or(false)) return "Keeps " + kept + " days" + met;
    const std::string line = "Keeps " + kept + " of the " + wanted + " days wanted: ";
    // A number PlainDecimal won't write out can't be subtracted digit by digit, so the line then
    // gives no amount.
    const auto plain = PlainDecimal(recorder.retentionWritten);
    if (!plain) return line + "short of them";
    // The days kept as shown may round up to the days wanted.
    const auto shortBy = DecimalDifference(*plain, kept);
    if (!shortBy) return line + "short of them by less than 0.01 days";
    return line + *shortBy + " days short";
}

std::string DisksNeededLine(const PlannedRecorder& recorder, const RecorderFigures& figures,
                            const std::string& wanted) {
    const std::string size = std::to_string(recorder.hddSize) + " GB";
    const std::string raid =
        recorder.raid == RaidLevel::None ? "" : " in RAID " + std::string(RuleOf(recorder.raid).name);
    if (!figures.disksNeeded) return "No number of disks of " + size + raid + " keeps the " + wanted + " days";
    const std::int32_t disks = *figures.disksNeeded;
    return std::to_string(disks) + (disks == 1 ? " disk of " : " disks of ") + size + raid +
           (disks == 1 ? " keeps" : " keep") + " the " + wanted + " days";
}

// "them" in this text means the days wanted, which the line from DisksNeededLine names just before
// it.
std::string HddSizeNeededLine(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const std::string its = std::to_string(recorder.diskCount) + (recorder.diskCount == 1 ? " disk" : " disks");
    if (!figures.hddSizeNeeded) return "HDD Size needed: no size per disk keeps them with its " + its;
    return "HDD Size needed: " + std::to_string(*figures.hddSizeNeeded) + " GB per disk, for its " + its;
}

std::string IncomingLine(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const std::string incoming = "Incoming " + figures.incoming + " Mbps";
    if (!recorder.maxIncomingMbps) return incoming;
    const std::string most = recorder.maxIncomingWritten + " Mbps";
    // Whether it is over comes from the figures' own flag; the two texts are only printed, never
    // compared.
    return figures.overIncoming ? incoming + ": over the most of " + most : incoming + " of at most " + most;
}

std::string Wanted(const PlannedRecorder& recorder) {
    return PlainDecimal(recorder.retentionWritten).value_or(recorder.retentionWritten);
}

}  // namespace

// Joins the digits and moves the point by the exponent. "3e1" has its point at 1 + 1 = 2, past its
// one digit, so a zero is added: "30". "5e-3" has it at -2, giving "0.005".
std::optional<std::string> PlainDecimal(std::string_view written) {
    const std::size_t exponentAt = written.find_first_of("eE");
    int exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = written.substr(exponentAt + 1);
        // std::from_chars takes a minus sign but not a plus, so "3e+1" would fail without this.
        if (digits.starts_with('+')) digits.remove_prefix(1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        written = written.substr(0, exponentAt);
    }
    const DecimalParts parts = PartsOf(written);
    const std::string digits = parts.whole + parts.fraction;
    const long point = static_cast<long>(parts.whole.size()) + exponent;
    // Bounds the zeros added below, however large the exponent: 1e39 puts the point at 40 and is
    // written out, 1e40 puts it at 41 and is not.
    if (point > kLongestPlain || point < -kLongestPlain) return std::nullopt;
    if (point <= 0) return Tidied("0", std::string(static_cast<std::size_t>(-point), '0') + digits, 0);
    const auto at = static_cast<std::size_t>(point);
    if (at >= digits.size()) return Tidied(digits + std::string(at - digits.size(), '0'), "", 0);
    return Tidied(digits.substr(0, at), digits.substr(at), 0);
}

// Both texts must be without sign or exponent. "30" less "10.75" is scaled to "3000" and "1075",
// subtracted to "1925" and split again as "19.25".
std::optional<std::string> DecimalDifference(std::string_view larger, std::string_view smaller) {
    const DecimalParts a = PartsOf(larger);
    const DecimalParts b = PartsOf(smaller);
    const std::size_t decimals = std::max({a.fraction.size(), b.fraction.size(), std::size_t{2}});
    const std::size_t width = std::max(a.whole.size(), b.whole.size()) + decimals;
    const std::string x = Scaled(a, decimals, width);
    const std::string y = Scaled(b, decimals, width);
    // At equal width, text order is numeric order. Returning here for equal or smaller values also
    // ensures that no borrow is left after the first digit.
    if (x <= y) return std::nullopt;
    std::string difference(width, '0');
    int borrow = 0;
    for (std::size_t i = width; i-- > 0;) {
        int digit = (x[i] - '0') - (y[i] - '0') - borrow;
        // Set before the digit is written, as the next line adds ten exactly when this column
        // borrows.
        borrow = digit < 0 ? 1 : 0;
        difference[i] = static_cast<char>('0' + digit + 10 * borrow);
    }
    return Tidied(difference.substr(0, width - decimals), difference.substr(width - decimals), 2);
}

// Two lines without a target, four with one. The disk and size lines speak of the days wanted, so
// they are added only when there are some.
std::vector<std::string> VerdictOf(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const std::string wanted = Wanted(recorder);
    std::vector<std::string> lines = {DaysLine(recorder, figures, wanted)};
    if (recorder.retentionDays) {
        lines.push_back(DisksNeededLine(recorder, figures, wanted));
        lines.push_back(HddSizeNeededLine(recorder, figures));
    }
    lines.push_back(IncomingLine(recorder, figures));
    return lines;
}

SummaryLine SummaryOf(const PlannedRecorder& recorder, const RecorderFigures& figures) {
    const bool target = recorder.retentionDays.has_value();
    const std::string days = FullRecordText(figures.fullDays);
    // The values follow the order of SummaryLine's fields. The target is tested before
    // disksNeeded, so the not-reachable text appears only for a recorder that has a target.
    return {std::to_string(figures.channelCount), IncomingText(figures),
            target ? days + " of " + Wanted(recorder) : days,
            !target               ? ""
            : figures.disksNeeded ? std::to_string(*figures.disksNeeded)
                                  : std::string(kNotReachableText)};
}

}  // namespace mondrel
