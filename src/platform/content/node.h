#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// A fault in a content file. Its text reads "file:line: field: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed piece of a content file, which knows where it was written.
class Node {
public:
    enum class Shape { Empty, Text, List, Map };

    /// Parses YAML. Bad syntax and duplicate keys throw a `ContentError`.
    static Node Parse(const std::string& yaml, const std::string& fileName);
    static Node ReadFile(const std::filesystem::path& file);

    bool IsEmpty() const { return _shape == Shape::Empty; }
    bool IsText() const { return _shape == Shape::Text; }
    bool IsList() const { return _shape == Shape::List; }
    bool IsMap() const { return _shape == Shape::Map; }

    /// The name of the field that holds this node. A list's items carry the list's name.
    const std::string& Key() const { return _key; }

    // Each of these fails unless the node has that shape. An empty node is an empty list or map.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Members() const;

    /// The member of a map with that key, or null.
    const Node* Find(std::string_view key) const;
    /// The member of a map with that key; fails when it is missing.
    const Node& At(std::string_view key) const;
    /// The one member of a map such as `Damage: {...}`.
    const Node& OnlyMember() const;

    /// The key as a value that stands at this place.
    Node KeyAsText() const;
    /// A map that holds this node alone, under `key`.
    Node AsField(std::string key) const;
    /// This map with the members of `other` added, or put in place of those with the same key.
    Node OverriddenBy(const Node& other) const;
    /// A node in the same place that holds another text.
    Node WithText(std::string text) const;

    /// Puts `field` in place of the member with its key, or else of the first field with that key
    /// further down. Fails when there is none.
    void Replace(const Node& field);

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class NodeBuilder;

    Node* FindBelow(std::string_view key);
    /// The innermost node with a key that was written on `line`, or null.
    const Node* FieldOnLine(int line) const;

    Shape _shape = Shape::Empty;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

}  // namespace tarnwick
