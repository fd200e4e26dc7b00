// Comparing two lists: pairing as the reorder pairs, the fewest moves, the
// changed fields, and the report's exact lines.
#include "export/listdiff.h"
#include "imagebuilder.h"
#include "loadeddoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace tovanel {
namespace {

using listexport::TableChoice;
using test::putU16;
using test::serviceBytes;

constexpr ServiceKind kTv = ServiceKind::Tv;
constexpr ServiceKind kRadio = ServiceKind::Radio;

struct Svc {
    std::string name;
    std::uint16_t sid;
    std::uint16_t tp = 0;
    std::uint16_t flags = 0;
    std::uint16_t audio = 0;
    std::uint8_t sat = 0;
};

// Satellite "Astra" with transponders 10700, 10710, 10720 and `tp3` MHz.
std::unique_ptr<CTovanelDoc> list(const std::vector<Svc>& tv, const std::vector<Svc>& radio = {},
                                  std::uint16_t tp3 = 10730) {
    test::LoadedDocBuilder b;
    b.satellite("Astra", 4);
    for (const Svc& s : tv)
        b.tv(s.name, s.sat, s.tp, s.flags);
    for (const Svc& s : radio)
        b.radio(s.name, s.sat, s.tp, s.flags);
    auto doc = b.build();
    putU16(test::satelliteBytes(*doc, 0) + 42 + 8 * 3 + 2, tp3);
    for (const ServiceKind kind : {kTv, kRadio}) {
        const auto& services = kind == kTv ? tv : radio;
        for (std::size_t i = 0; i < services.size(); ++i) {
            std::uint8_t* p = serviceBytes(*doc, kind, i);
            putU16(p + 4, services[i].sid);
            putU16(p + (kind == kTv ? 12 : 10), services[i].audio);
        }
    }
    return doc;
}

const std::vector<Svc> kFive = {{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}};

struct DiffCase {
    const char* what;
    std::unique_ptr<CTovanelDoc> a;
    std::unique_ptr<CTovanelDoc> b;
    TableChoice tables;
    bool identical;
    std::string text; // with --moves
};

TEST(ListDiff, CasesGiveTheirReportAndVerdict) {
    std::vector<DiffCase> cases;
    cases.push_back({"identical", list(kFive, {{"R1", 7}}), list(kFive, {{"R1", 7}}), TableChoice::Both, true,
                     "tv: 5 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "radio: 1 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});
    cases.push_back({"one service moved to the end", list(kFive),
                     list({{"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"One", 1}}), TableChoice::Tv,
                     false,
                     "tv: 5 in both, 0 only in A, 0 only in B, 1 moved, 0 changed\n"
                     "> tv 1 -> 5. One\n"});
    cases.push_back({"an insertion moves nothing", list(kFive),
                     list({{"New", 9}, {"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}}),
                     TableChoice::Tv, false,
                     "tv: 5 in both, 0 only in A, 1 only in B, 0 moved, 0 changed\n"
                     "+ tv 1. New\n"});
    cases.push_back({"a removal moves nothing", list(kFive),
                     list({{"One", 1}, {"Three", 3}, {"Four", 4}, {"Five", 5}}), TableChoice::Tv, false,
                     "tv: 4 in both, 1 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "- tv 2. Two\n"});
    cases.push_back(
        {"changed fields", list({{"One", 1}, {"Two", 2}, {"Three", 3, 3}, {"Four", 4}}),
         list({{"One HD", 1}, {"Two", 2, 0, 0x1000, 0xE000 | 101}, {"Three", 3, 3}, {"Four", 9}}, {}, 10732),
         TableChoice::Tv, false,
         "tv: 4 in both, 0 only in A, 0 only in B, 0 moved, 4 changed\n"
         "~ tv 1 -> 1. One: name \"One\" -> \"One HD\"\n"
         "~ tv 2 -> 2. Two: audio_pid 0 -> 101, skip 0 -> 1\n"
         "~ tv 3 -> 3. Three: frequency 10730 -> 10732\n"
         "~ tv 4 -> 4. Four: service_id 4 -> 9\n"});
    cases.push_back(
        {"a satellite outside the table", list({{"Solo", 1}}), list({{"Solo", 1, 0, 0, 0, 5}}),
         TableChoice::Tv, false,
         "tv: 1 in both, 0 only in A, 0 only in B, 0 moved, 1 changed\n"
         "~ tv 1 -> 1. Solo: satellite \"Astra\" -> none, frequency 10700 -> none, polarisation H -> "
         "none, symbol_rate 27500 -> none\n"});
    cases.push_back({"everything at once, radio too", list(kFive, {{"R1", 7}, {"R2", 8}}),
                     list({{"Six", 6}, {"Three", 3}, {"One", 1}, {"Two", 2}, {"Five", 5, 0, 0x4000}},
                          {{"R2", 8}, {"R1", 7}}),
                     TableChoice::Both, false,
                     "tv: 4 in both, 1 only in A, 1 only in B, 1 moved, 1 changed\n"
                     "- tv 4. Four\n"
                     "+ tv 1. Six\n"
                     "> tv 3 -> 2. Three\n"
                     "~ tv 5 -> 5. Five: scrambled 0 -> 1\n"
                     "radio: 2 in both, 0 only in A, 0 only in B, 1 moved, 0 changed\n"
                     "> radio 1 -> 2. R1\n"});
    cases.push_back({"the other table is not looked at", list(kFive, {{"R1", 7}}), list(kFive, {{"R9", 9}}),
                     TableChoice::Tv, true, "tv: 5 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});
    cases.push_back({"empty lists", list({}), list({}), TableChoice::Both, true,
                     "tv: 0 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"
                     "radio: 0 in both, 0 only in A, 0 only in B, 0 moved, 0 changed\n"});

    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.what);
        const listexport::ListDiff d = listexport::compareLists(*c.a, *c.b, c.tables);
        EXPECT_EQ(d.identical(), c.identical);
        EXPECT_EQ(listexport::diffText(d, true), c.text);
        // Without --moves the "> " lines go, the counts stay.
        std::string withoutMoves;
        for (std::size_t at = 0; at < c.text.size();) {
            const std::size_t end = c.text.find('\n', at) + 1;
            if (c.text.compare(at, 2, "> ") != 0)
                withoutMoves += c.text.substr(at, end - at);
            at = end;
        }
        EXPECT_EQ(listexport::diffText(d, false), withoutMoves);
    }
}

// The moves reported are the fewest that explain the new order: the paired
// services minus a longest common subsequence, found here by the literal
// quadratic table.
std::size_t lcsLength(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<std::vector<std::size_t>> t(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            t[i][j] = a[i - 1] == b[j - 1] ? t[i - 1][j - 1] + 1 : std::max(t[i - 1][j], t[i][j - 1]);
    return t[a.size()][b.size()];
}

TEST(ListDiff, MovesAreTheFewestThatExplainTheOrder) {
    std::mt19937 rng(25);
    for (int round = 0; round < 200; ++round) {
        const int n = 1 + static_cast<int>(rng() % 40);
        std::vector<int> ids(static_cast<std::size_t>(n));
        std::iota(ids.begin(), ids.end(), 1);
        std::vector<int> a = ids;
        std::vector<int> b;
        for (int id : ids)
            if (rng() % 5 != 0) // some removed
                b.push_back(id);
        for (int k = 0; k < 3; ++k) // a few moved
            if (b.size() > 1)
                std::swap(b[rng() % b.size()], b[rng() % b.size()]);
        b.push_back(1000 + round); // one added
        const auto svcs = [](const std::vector<int>& v) {
            std::vector<Svc> out;
            for (int id : v)
                out.push_back({std::string("S").append(std::to_string(id)), static_cast<std::uint16_t>(id)});
            return out;
        };
        const auto d = listexport::compareLists(*list(svcs(a)), *list(svcs(b)), TableChoice::Tv);
        std::vector<int> pairedA;
        for (int id : a)
            if (std::ranges::find(b, id) != b.end())
                pairedA.push_back(id);
        ASSERT_EQ(d.tables[0].inBoth, pairedA.size());
        EXPECT_EQ(d.tables[0].moved, pairedA.size() - lcsLength(pairedA, b)) << "round " << round;
        EXPECT_EQ(d.tables[0].onlyInB, 1u);
    }
}

} // namespace
} // namespace tovanel
