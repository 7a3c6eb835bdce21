#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace br {

class XmlDocument;

// One element of a parsed XmlDocument. A default-constructed element, or one returned for a
// child that does not exist, is invalid: it has no name, attributes or children.
// An element keeps its document's tree alive (see XmlDocument).
class XmlElement {
public:
    XmlElement() = default;

    bool IsValid() const { return node_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    std::string Name() const;
    // The first child element with this name; invalid when there is none.
    XmlElement Child(std::string_view name) const;
    // Every child element with this name, in document order.
    std::vector<XmlElement> Children(std::string_view name) const;
    // Every child element, in document order.
    std::vector<XmlElement> Children() const;

    // The attribute's value; nullopt when the attribute is missing (an empty value is "").
    std::optional<std::string> Attribute(std::string_view name) const;
    bool HasAttribute(std::string_view name) const;
    // The element's own text and CDATA children joined in order; text of nested elements
    // is not included.
    std::string Text() const;

private:
    friend class XmlDocument;
    XmlElement(std::shared_ptr<const void> tree, const void* node)
        : tree_(std::move(tree)), node_(node) {}

    std::shared_ptr<const void> tree_;
    const void* node_ = nullptr;
};

}  // namespace br
