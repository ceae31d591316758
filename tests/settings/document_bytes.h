// The bytes a save of a document writes, the document itself left as it is.
#pragma once

#include <string>

#include "settings/ini_document.h"

namespace trelvino::test {

inline std::string bytesOf(settings::IniDocument document) {
    return document.takeBytes();
}

} // namespace trelvino::test
