#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

/// `text` with every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// The pieces of `text` between its separators. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace tarnwick
