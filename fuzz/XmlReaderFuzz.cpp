// Fuzz target: any text through the XML reader, then every element, attribute and text read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/xml/XmlDocument.h"

namespace {

// Walks the tree breadth-first, so a deep document costs no stack here.
void ReadAll(const br::XmlElement& root) {
    std::vector<br::XmlElement> queue{root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const br::XmlElement& element = queue[i];
        const std::string name = element.Name();
        (void)element.Text();
        (void)element.Attribute("name");
        (void)element.HasAttribute(name);
        (void)element.Child(name);
        for (const br::XmlElement& child : element.Children()) queue.push_back(child);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    br::XmlDocument document;
    const bool parsed = document.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed != document.IsLoaded() || parsed != document.Error().empty()) __builtin_trap();
    if (parsed) ReadAll(document.Root());
    return 0;
}
