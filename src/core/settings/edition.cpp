/*
 * Builds the settings by laying TOML files over the defaults of `Settings`, the embedded one
 * first. `loadSettings` hands each path to `applyFile`, which parses it, looks each key up in
 * `kSettingKeys` and lets the `assign` overload for that member's type check and store the value.
 * The first fault ends the load, and no half-filled settings reach the caller. Messages tell the
 * place and the expected kind, without the value found.
 */
#include "core/settings/edition.h"

#include "core/settings/setting_keys.h"
#include "platform/files/files.h"
#include "platform/literals.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vendora {
namespace {

/// What a value should have been, when it is not.
using Expectation = std::optional<QString>;

std::optional<int> integerBetween(const toml::node& node, int lowest, int highest)
{
    // `value_exact` takes no float, so 2.0 fails where 2 passes. The range is checked in 64 bits,
    // before the cast could cut a large number down.
    const std::optional<int64_t> number = node.value_exact<int64_t>();
    if (!number || *number < lowest || *number > highest) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

Expectation assign(QString& setting, const toml::node& node)
{
    if (!node.is_string()) {
        return u"a text in quotes"_s;
    }
    setting = QString::fromStdString(node.as_string()->get());
    return {};
}

Expectation assign(bool& setting, const toml::node& node)
{
    if (!node.is_boolean()) {
        return u"true or false"_s;
    }
    setting = node.as_boolean()->get();
    return {};
}

Expectation assign(int& setting, const toml::node& node)
{
    const std::optional<int> number = integerBetween(node, 0, std::numeric_limits<int>::max());
    if (!number) {
        return u"a whole number, 0 or more"_s;
    }
    setting = *number;
    return {};
}

Expectation assign(double& setting, const toml::node& node)
{
    // Unlike `value_exact`, this also takes a whole number, so 5 does for 5.0. TOML's `inf` and
    // `nan` get through here and are refused by the check below.
    const std::optional<double> number = node.value<double>();
    if (!number || !std::isfinite(*number)) {
        return u"a number"_s;
    }
    setting = *number;
    return {};
}

Expectation assign(QColor& setting, const toml::node& node)
{
    setting = QColor::fromString(QString::fromStdString(node.value_or(std::string())));
    return setting.isValid() ? Expectation() : uR"(a colour, as "#RRGGBB" or "#AARRGGBB")"_s;
}

Expectation assign(CatalogueLayout& setting, const toml::node& node)
{
    const std::optional<int> number = integerBetween(node, 1, 3);
    if (!number) {
        return u"1, 2 or 3"_s;
    }
    setting = static_cast<CatalogueLayout>(*number);
    return {};
}

Expectation assign(std::optional<int>& port, const toml::node& node)
{
    port = integerBetween(node, 1, std::numeric_limits<quint16>::max());
    return port ? Expectation() : u"a port number, from 1 to 65535"_s;
}

const SettingKey* findKey(std::string_view name)
{
    const auto* key = std::ranges::find(kSettingKeys, name, &SettingKey::name);
    return key == kSettingKeys.end() ? nullptr : key;
}

/// The parser's own description may quote a secret, so only the place is told.
QString syntaxFault(const QByteArray& content, qsizetype line)
{
    // `line` counts from 1, and `value` gives an empty array when it is out of range. The text
    // before "=" is quoted only when it is a known key, since a broken line may be part of a
    // secret.
    const QByteArray name = content.split('\n').value(line - 1).split('=').first().trimmed();
    const QString fault = u"line %1 is not valid TOML"_s.arg(line);
    return findKey(name.toStdString()) ? u"%1: %2"_s.arg(QString::fromUtf8(name), fault) : fault;
}

/// What is wrong with the file, if anything.
std::optional<QString> applyFile(Settings& settings, const QString& path)
{
    const std::optional<QByteArray> content = readFile(path);
    if (!content) {
        return u"the file cannot be read"_s;
    }
    toml::table table;
    try {
        table = toml::parse(content->toStdString());
    } catch (const toml::parse_error& error) {
        return syntaxFault(*content, error.source().begin.line);
    }
    for (const auto& entry : table) {
        // A quoted key may hold line breaks; `simplified` keeps the message on one line.
        const QString name = QString::fromStdString(std::string(entry.first.str())).simplified();
        const SettingKey* key = findKey(entry.first.str());
        if (!key) {
            return u"%1: unknown key"_s.arg(name);
        }
        // `visit` picks the overload by the member's type, so a new type in `SettingKey::member`
        // needs an `assign` of its own.
        const Expectation expected = std::visit(
            [&](auto member) { return assign(settings.*member, entry.second); }, key->member);
        if (expected) {
            return u"%1: expected %2"_s.arg(name, *expected);
        }
    }
    return std::nullopt;
}

} // namespace

std::variant<Settings, SettingsError> loadSettings(const QString& overlayPath)
{
    Settings settings;
    // The overlay comes second, so its keys win and the others keep the edition's value: with
    // `DecPreus` at 2 in the embedded file and 3 in the overlay, the result is 3.
    for (const QString& path : {u":/edition.toml"_s, overlayPath}) {
        if (path.isEmpty()) {
            continue;
        }
        if (const std::optional<QString> fault = applyFile(settings, path)) {
            return SettingsError{u"%1: %2"_s.arg(path, *fault)};
        }
    }
    return settings;
}

} // namespace vendora
