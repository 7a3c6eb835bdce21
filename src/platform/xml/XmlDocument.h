#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/xml/XmlElement.h"

namespace br {

// A parsed, read-only XML document.
//
// Lifetime: the parsed tree lives on the heap and is shared by the document and every
// XmlElement taken from it. Elements therefore stay valid when the document is moved,
// re-parsed or destroyed; the tree is freed when the last of them goes away. A re-parse
// builds a new tree, so elements taken before it keep showing the old one.
class XmlDocument {
public:
    // Larger texts are refused before parsing.
    static constexpr std::size_t MaxTextBytes = 4 * 1024 * 1024;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(XmlDocument&& other) noexcept;
    XmlDocument& operator=(XmlDocument&& other) noexcept;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Replaces the content with the parsed text. On failure the document is empty and
    // Error() tells why (with the byte offset of a syntax error).
    bool Parse(std::string_view text);

    bool IsLoaded() const { return tree_ != nullptr; }
    // Empty after a successful parse.
    const std::string& Error() const { return error_; }
    // The document element; an invalid element when nothing is loaded.
    XmlElement Root() const;

private:
    std::shared_ptr<const void> tree_;
    std::string error_;
};

}  // namespace br
