#include "platform/xml/XmlDocument.h"

#include <pugixml.hpp>

namespace br {

namespace {

// Standard entities and character references are decoded. A DOCTYPE is checked for balance
// and then skipped: pugixml has no DTD processing, so entities declared in it are neither
// expanded (no entity bombs) nor fetched (no external entities); a reference to one stays
// in the text as written, e.g. "&name;".
// Fragment mode keeps text found outside the document element, so that CheckTopLevel can
// refuse it instead of pugixml dropping it silently.
constexpr unsigned int ParseOptions = pugi::parse_default | pugi::parse_fragment;

std::string ParseError(std::ptrdiff_t offset, std::string_view description) {
    return "XML parse error at offset " + std::to_string(offset) + ": " + std::string(description);
}

// A well-formed document has exactly one element at the top and no text beside it.
std::string CheckTopLevel(const pugi::xml_document& tree, std::size_t textSize) {
    int elements = 0;
    for (const pugi::xml_node node : tree.children()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            return ParseError(node.offset_debug(), "Text outside the document element");
        }
        if (node.type() == pugi::node_element && ++elements > 1) {
            // The offset points at the element's name; step back to its '<'.
            return ParseError(node.offset_debug() - 1, "More than one document element");
        }
    }
    if (elements == 0) {
        return ParseError(static_cast<std::ptrdiff_t>(textSize), "No document element found");
    }
    return {};
}

}  // namespace

XmlDocument::XmlDocument() = default;
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&& other) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept = default;

bool XmlDocument::Parse(std::string_view text) {
    tree_.reset();
    error_.clear();
    if (text.size() > MaxTextBytes) {
        error_ = "XML document too large: " + std::to_string(text.size()) + " bytes (limit " +
                 std::to_string(MaxTextBytes) + " bytes)";
        return false;
    }
    auto tree = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        tree->load_buffer(text.data(), text.size(), ParseOptions, pugi::encoding_auto);
    if (!result) {
        error_ = ParseError(result.offset, result.description());
        return false;
    }
    error_ = CheckTopLevel(*tree, text.size());
    if (!error_.empty()) return false;
    tree_ = std::move(tree);
    return true;
}

XmlElement XmlDocument::Root() const {
    if (!tree_) return {};
    const auto* tree = static_cast<const pugi::xml_document*>(tree_.get());
    const pugi::xml_node root = tree->document_element();
    if (!root) return {};
    return XmlElement(tree_, root.internal_object());
}

}  // namespace br
