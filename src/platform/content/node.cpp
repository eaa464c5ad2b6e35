/*
 * Loads YAML into a tree of nodes that carry their file and line, so that whoever reads them later
 * can fail at the right place. ReadFile passes the bytes to Parse, which has NodeBuilder copy the
 * parser's tree and turns the parser's exceptions into ContentError. Text, Items and Members check
 * the shape before they give out content. Replace changes a tree in place, while the methods that
 * return a Node work on copies.
 */
#include "platform/content/node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text/utf8.h"

namespace tarnwick {

/// Turns the parser's tree into nodes, which keeps the parser out of every other file.
class NodeBuilder {
public:
    explicit NodeBuilder(const std::string& fileName)
        : _file(std::make_shared<const std::string>(fileName)) {}

    Node Build(const YAML::Node& yaml, std::string key, int line, int depth) {
        Node node;
        node._key = std::move(key);
        node._file = _file;
        node._line = line + 1;
        // An alias may refer to the very node that holds it.
        if (depth > kDeepestNesting) node.Fail("is nested too deeply");
        // Each alias is built out in full, and aliases of aliases multiply.
        if (++_built > kMostNodes) node.Fail("makes the file hold too many values");
        // A null value has none of these shapes and leaves the node Empty.
        if (yaml.IsScalar()) {
            node._shape = Node::Shape::Text;
            node._text = yaml.Scalar();
        } else if (yaml.IsSequence()) {
            AddItems(node, yaml, depth + 1);
        } else if (yaml.IsMap()) {
            AddMembers(node, yaml, depth + 1);
        }
        return node;
    }

private:
    // The root has depth 0, so a node at depth 64 is still built and one at 65 fails.
    static constexpr int kDeepestNesting = 64;
    /// Forty times the values of the largest file, the pictures' list; a few dozen megabytes.
    static constexpr int kMostNodes = 200'000;

    void AddItems(Node& list, const YAML::Node& yaml, int depth) {
        list._shape = Node::Shape::List;
        for (const YAML::Node& item : yaml) {
            list._children.push_back(Build(item, list._key, item.Mark().line, depth));
        }
    }

    void AddMembers(Node& map, const YAML::Node& yaml, int depth) {
        map._shape = Node::Shape::Map;
        for (const auto& pair : yaml) {
            // The line is that of the key, so a value that begins further down is reported where
            // its name stands.
            Node member = Build(pair.second, pair.first.Scalar(), pair.first.Mark().line, depth);
            if (map.Find(member._key)) member.Fail("is given twice");
            map._children.push_back(std::move(member));
        }
    }

    std::shared_ptr<const std::string> _file;
    // Counts over the whole file, as Parse makes a new builder for each call.
    int _built = 0;
};

Node Node::Parse(const std::string& yaml, const std::string& fileName) {
    // The parser would turn such bytes into marks that no font draws, and load the file.
    const auto malformed = FirstMalformedByte(yaml);
    const int malformedLine =
        malformed ? static_cast<int>(std::count(yaml.begin(), yaml.begin() + *malformed, '\n')) + 1
                  : 0;
    constexpr std::string_view kNotUtf8 = "holds a byte that is not UTF-8";
    Node root;
    try {
        root = NodeBuilder(fileName).Build(YAML::Load(yaml), "", 0, 0);
    } catch (const YAML::Exception& fault) {
        // A syntax fault may come from the bad byte, so the byte is reported instead.
        const int line = malformed ? malformedLine : fault.mark.line + 1;
        throw ContentError(
            fmt::format("{}:{}: {}", fileName, line, malformed ? kNotUtf8 : fault.msg));
    }
    if (!malformed) return root;
    // The tree was built in spite of the byte so that the message can name the field. A line that
    // holds nothing but a comment has no field, and then only the line is given.
    if (const Node* field = root.FieldOnLine(malformedLine)) field->Fail(kNotUtf8);
    throw ContentError(fmt::format("{}:{}: {}", fileName, malformedLine, kNotUtf8));
}

// Children are searched first, so for `a: {b: x}` on one line the result is `b`.
const Node* Node::FieldOnLine(int line) const {
    for (const Node& child : _children) {
        if (const Node* found = child.FieldOnLine(line)) return found;
    }
    return _line == line && !_key.empty() ? this : nullptr;
}

Node Node::ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream yaml;
    yaml << stream.rdbuf();
    return Parse(yaml.str(), file.string());
}

const std::string& Node::Text() const {
    if (!IsText()) Fail("must be a single value");
    return _text;
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsEmpty()) Fail("must be a list");
    return _children;
}

const std::vector<Node>& Node::Members() const {
    if (!IsMap() && !IsEmpty()) Fail("must be a map of fields");
    return _children;
}

// Null means that the map lacks the key; a text or a list fails in Members instead.
const Node* Node::Find(std::string_view key) const {
    for (const Node& member : Members()) {
        if (member._key == key) return &member;
    }
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    if (const Node* member = Find(key)) return *member;
    // A missing field has no line of its own, so the map's is given.
    throw ContentError(fmt::format("{}: {}: is missing", Place(), key));
}

const Node& Node::OnlyMember() const {
    if (Members().size() != 1) Fail("must hold exactly one name with its fields");
    return _children.front();
}

Node Node::KeyAsText() const {
    Node text;
    text._shape = Shape::Text;
    text._key = text._text = _key;
    text._file = _file;
    text._line = _line;
    return text;
}

Node Node::AsField(std::string key) const {
    Node map = *this;
    map._shape = Shape::Map;
    // The outer node keeps this one's key and place: `x: 3` as field `n` becomes `x: {n: 3}`.
    map._children = {*this};
    map._children.front()._key = std::move(key);
    return map;
}

Node Node::OverriddenBy(const Node& other) const {
    // Starting from `other` keeps its key and place and puts its members first: {a: 1, b: 2}
    // overridden by {b: 3} gives {b: 3, a: 1}.
    Node merged = other;
    merged._shape = Shape::Map;
    for (const Node& member : Members()) {
        if (!other.Find(member._key)) merged._children.push_back(member);
    }
    return merged;
}

Node Node::WithText(std::string text) const {
    Node node = *this;
    node._text = std::move(text);
    return node;
}

Node* Node::FindBelow(std::string_view key) {
    for (Node& member : _children) {
        // This level is searched in full before going deeper. List items carry the list's name, so
        // only a map's children may match by key.
        if (IsMap() && member._key == key) return &member;
    }
    for (Node& child : _children) {
        if (Node* found = child.FindBelow(key)) return found;
    }
    return nullptr;
}

void Node::Replace(const Node& field) {
    Node* place = FindBelow(field._key);
    if (!place) field.Fail("is not written in the entry that this one changes");
    *place = field;
}

std::string Node::Place() const {
    return fmt::format("{}:{}", _file ? *_file : "", _line);
}

void Node::Fail(std::string_view problem) const {
    // A file's root has no key, and neither do the items of a list at the root.
    throw ContentError(fmt::format("{}: {}: {}", Place(), _key.empty() ? "entry" : _key, problem));
}

}  // namespace tarnwick
