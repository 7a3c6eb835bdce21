/*
 * Read-only access to one element of a parsed pugixml tree. Each call rebuilds a pugixml node from
 * the stored pointer, and elements handed out carry the same shared tree_, which keeps their
 * pointers valid. Results are copied into strings, so they outlive the tree. An invalid element
 * answers with empty results, so lookups can be chained without a check at each level.
 */
#include "platform/xml/XmlElement.h"

#include <pugixml.hpp>

namespace br {

namespace {

// The cast drops const only because pugixml's node type takes a mutable pointer; the code here
// just reads through it.
pugi::xml_node NodeOf(const void* handle) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(handle)));
}

}  // namespace

std::string XmlElement::Name() const {
    if (!node_) return {};
    return NodeOf(node_).name();
}

XmlElement XmlElement::Child(std::string_view name) const {
    if (!node_) return {};
    for (const pugi::xml_node child : NodeOf(node_).children()) {
        // Names are compared exactly, including case and any namespace prefix.
        if (child.type() == pugi::node_element && name == child.name()) {
            return XmlElement(tree_, child.internal_object());
        }
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> found;
    if (!node_) return found;
    for (const pugi::xml_node child : NodeOf(node_).children()) {
        if (child.type() == pugi::node_element && name == child.name()) {
            found.push_back(XmlElement(tree_, child.internal_object()));
        }
    }
    return found;
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> found;
    if (!node_) return found;
    for (const pugi::xml_node child : NodeOf(node_).children()) {
        if (child.type() == pugi::node_element) {
            found.push_back(XmlElement(tree_, child.internal_object()));
        }
    }
    return found;
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    if (!node_) return std::nullopt;
    for (const pugi::xml_attribute attribute : NodeOf(node_).attributes()) {
        if (name == attribute.name()) return std::string(attribute.value());
    }
    return std::nullopt;
}

bool XmlElement::HasAttribute(std::string_view name) const {
    // An attribute with an empty value still counts as present.
    return Attribute(name).has_value();
}

std::string XmlElement::Text() const {
    std::string text;
    if (!node_) return text;
    for (const pugi::xml_node child : NodeOf(node_).children()) {
        // Text "ab", a nested element and then text "cd" give "abcd".
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        }
    }
    return text;
}

}  // namespace br
