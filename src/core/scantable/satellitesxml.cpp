/*
 * Reads a satellites.xml document with Expat into a list of satellites, each with its transponder
 * entries. The callbacks share one Reader: onStart appends a satellite for each sat element and
 * adds each transponder to the satellite that is currently open, and onEnd closes that satellite.
 * Any callback can call stop, which keeps the first failure with its line and halts the parser.
 * readSatellitesXml then reports that failure ahead of Expat's own error, and treats a document
 * with no sat element as empty.
 */
#include "scantable/xmlreader.h"

#include <expat.h>

#include <cstring>
#include <limits>
#include <memory>

// satellites.xml: <satellites><sat name position ...><transponder frequency
// symbol_rate polarization system .../></sat>...</satellites>. The parser
// expands no entity a document defines and loads nothing from outside it: a
// document type declaration with an internal subset or an outside part, or
// any entity declaration, stops the parse.
namespace tovanel::scantable::detail {

namespace {

// State shared by all callbacks through Expat's user data; current is non-null only between a sat
// start tag and its end tag.
struct Reader {
    XML_Parser parser = nullptr;
    ReadResult result;
    Satellite* current = nullptr;
    bool refused = false;

    // Only the first stop counts. XML_StopParser with XML_FALSE cannot be resumed, and XML_Parse
    // then returns an error that the caller must not report in place of this failure.
    void stop(Problem problem, std::string detail) {
        if (refused)
            return;
        refused = true;
        result.failure =
            Failure{problem, static_cast<std::size_t>(XML_GetCurrentLineNumber(parser)), std::move(detail)};
        XML_StopParser(parser, XML_FALSE);
    }
};

const char* attribute(const XML_Char** atts, const char* name) {
    // Expat passes attributes as name and value pairs ending in a null name; an absent attribute
    // gives null.
    for (std::size_t i = 0; atts[i]; i += 2)
        if (std::strcmp(atts[i], name) == 0)
            return atts[i + 1];
    return nullptr;
}

// A required number attribute; stops the parse when it is missing or absurd.
std::optional<std::uint32_t> number(Reader& r, const XML_Char** atts, const char* name, bool required) {
    // A missing optional attribute returns empty without stopping; a present value that does not
    // parse stops the parse with at most 40 characters of its text.
    const char* text = attribute(atts, name);
    if (!text) {
        if (required)
            r.stop(Problem::Malformed, std::string("a transponder without ") + name);
        return std::nullopt;
    }
    const auto v = parseUnsigned(text);
    if (!v)
        r.stop(Problem::BadNumber, std::string(name) + " \"" + std::string(text).substr(0, 40) + "\"");
    return v;
}

void XMLCALL onStart(void* data, const XML_Char* element, const XML_Char** atts) {
    auto& r = *static_cast<Reader*>(data);
    // Expat may still deliver events after a stop, so each one checks the flag.
    if (r.refused)
        return;
    if (std::strcmp(element, "sat") == 0) {
        Satellite sat;
        if (const char* name = attribute(atts, "name"))
            sat.name = name;
        // Accepts magnitudes up to 3600 with an optional minus sign: "-192" becomes -192, while
        // "4000" stops the parse.
        if (const char* pos = attribute(atts, "position")) {
            const std::string_view text = pos;
            const bool negative = text.starts_with("-");
            const auto magnitude = parseUnsigned(negative ? text.substr(1) : text);
            if (!magnitude || *magnitude > 3600) {
                r.stop(Problem::BadNumber, "position \"" + std::string(text.substr(0, 40)) + "\"");
                return;
            }
            sat.position = negative ? -static_cast<int>(*magnitude) : static_cast<int>(*magnitude);
        }
        // The push may move the earlier satellites; only the newest is pointed at.
        r.result.satellites.push_back(std::move(sat));
        r.current = &r.result.satellites.back();
        return;
    }
    // Any other element is ignored.
    if (std::strcmp(element, "transponder") != 0)
        return;
    if (!r.current) {
        r.stop(Problem::Malformed, "a transponder outside a <sat> element");
        return;
    }
    Entry e;
    // Each required number is read only when the one before it succeeded, so only the first
    // problem is reported.
    const auto frequency = number(r, atts, "frequency", true);
    const auto symbolRate = frequency ? number(r, atts, "symbol_rate", true) : std::nullopt;
    const auto polarization = symbolRate ? number(r, atts, "polarization", true) : std::nullopt;
    if (!polarization)
        return;
    if (*polarization > 3) {
        r.stop(Problem::Malformed, "polarization " + std::to_string(*polarization));
        return;
    }
    // system is optional; the refused check catches a value that is present but does not parse.
    const auto system = number(r, atts, "system", false);
    if (r.refused)
        return;
    if (system && *system > 1) {
        r.stop(Problem::Malformed, "system " + std::to_string(*system));
        return;
    }
    e.frequencyKhz = *frequency;
    e.symbolRate = *symbolRate;
    e.polarization = static_cast<Polarization>(*polarization);
    // An absent system or 0 gives DVB-S, and 1 gives DVB-S2.
    e.system = system.value_or(0) == 1 ? System::DvbS2 : System::DvbS;
    r.current->entries.push_back(e);
}

void XMLCALL onEnd(void* data, const XML_Char* element) {
    // Clearing current makes a transponder after a closed sat element a failure.
    if (std::strcmp(element, "sat") == 0)
        static_cast<Reader*>(data)->current = nullptr;
}

void XMLCALL onDoctype(void* data, const XML_Char* name, const XML_Char* sysid, const XML_Char* pubid,
                       int hasInternalSubset) {
    auto& r = *static_cast<Reader*>(data);
    // A bare <!DOCTYPE satellites> passes; any system id, public id or internal subset stops the
    // parse.
    if (hasInternalSubset || sysid || pubid)
        r.stop(Problem::DoctypeRefused, std::string("<!DOCTYPE ") + (name ? name : "") + ">");
}

void XMLCALL onEntity(void* data, const XML_Char* name, int, const XML_Char*, int, const XML_Char*,
                      const XML_Char*, const XML_Char*, const XML_Char*) {
    // Every entity declaration stops the parse, whatever it declares.
    static_cast<Reader*>(data)->stop(Problem::DoctypeRefused, std::string("entity ") + (name ? name : ""));
}

// Deleter that lets the unique_ptr free the parser on every return.
struct ParserFree {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

} // namespace

ReadResult readSatellitesXml(std::string_view text) {
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser(XML_ParserCreate("UTF-8"));
    Reader r;
    r.result.format = Format::SatellitesXml;
    if (!parser) {
        r.result.failure = Failure{Problem::XmlError, 0, "out of memory"};
        return r.result;
    }
    r.parser = parser.get();
    XML_SetUserData(r.parser, &r);
    XML_SetElementHandler(r.parser, onStart, onEnd);
    XML_SetStartDoctypeDeclHandler(r.parser, onDoctype);
    XML_SetEntityDeclHandler(r.parser, onEntity);
    // Nothing from outside the document: no parameter entities, no outside
    // DTD, and no handler that would fetch an outside entity.
    XML_SetParamEntityParsing(r.parser, XML_PARAM_ENTITY_PARSING_NEVER);
    // XML_Parse takes an int length, so larger input is refused before the cast.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return {Format::SatellitesXml, {}, Failure{Problem::TooLarge, 0, {}}};

    // The whole text goes in one call, marked as final.
    const auto status = XML_Parse(r.parser, text.data(), static_cast<int>(text.size()), XML_TRUE);
    // Checked before the status, because a stopped parse also reports an error.
    if (r.refused)
        return {Format::SatellitesXml, {}, r.result.failure};
    if (status != XML_STATUS_OK)
        return {Format::SatellitesXml,
                {},
                Failure{Problem::XmlError, static_cast<std::size_t>(XML_GetCurrentLineNumber(r.parser)),
                        XML_ErrorString(XML_GetErrorCode(r.parser))}};
    if (r.result.satellites.empty())
        return {Format::SatellitesXml, {}, Failure{Problem::Empty, 0, "no <sat> element"}};
    return r.result;
}

} // namespace tovanel::scantable::detail
