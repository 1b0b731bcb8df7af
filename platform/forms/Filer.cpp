/*
 * TFiler keeps a list of named property definitions, each pairing a reader that takes a
 * TDescValue, a writer that produces one, and the hasData flag. DefineBinaryProperty adapts
 * stream-based callbacks to that shape through a memory stream.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/Stream.h"
#include "platform/forms/Component.h"
#include "platform/forms/Description.h"

namespace huebox {

void TFiler::DefineBinaryProperty(const std::string& name, std::function<void(TStream&)> reader,
                                  std::function<void(TStream&)> writer, bool hasData)
{
    // The reader runs only on a binary value and sees its bytes as a stream; any other kind throws
    // an error naming the property.
    auto read = [name, reader](const TDescValue& value) {
        if (value.kind != TDescValue::Kind::Binary)
            throw EDescriptionError(name + " needs a binary value");
        TMemoryStream stream(value.bytes);
        reader(stream);
    };
    // The writer fills an empty memory stream, and all the bytes it wrote become the binary value.
    auto write = [writer]() {
        TMemoryStream stream;
        writer(stream);
        return TDescValue::Binary(stream.Bytes());
    };
    definitions_.push_back({name, std::move(read), std::move(write), hasData});
}

void TFiler::DefineProperty(const std::string& name, std::function<void(const TDescValue&)> reader,
                            std::function<TDescValue()> writer, bool hasData)
{
    definitions_.push_back({name, std::move(reader), std::move(writer), hasData});
}

} // namespace huebox
