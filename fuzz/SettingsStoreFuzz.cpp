// A settings file or last-good copy damaged in any way: the store still opens, and what it saves
// afterwards reads back after a restart.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/GameSettingsSchema.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace {

// A memory-backed folder when there is one: the store syncs every file it writes.
std::string Folder() {
    static const std::string folder = [] {
        std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        return base + "/tallorder-store-fuzz-" + std::to_string(::getpid());
    }();
    return folder;
}

// The game's own key table, so that the row checks run as they do in the game.
const to::StoreSchema& Schema() {
    static const to::StoreSchema schema = to::GameSettingsSchema();
    return schema;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Every damaged input logs its recovery; at fuzzing speed that is noise.
    to::Log::SetLevel(to::LogLevel::Off);
    // The name and the table are made first, so that they outlive the handler that removes the
    // folder.
    Folder();
    Schema();
    std::atexit([] { std::filesystem::remove_all(Folder()); });
    return 0;
}

namespace {

// The store opens with `data` as the file `name` in an otherwise empty folder, and what it
// saves afterwards reads back after a restart.
void OpenSaveReopen(const uint8_t* data, size_t size, const char* name) {
    const std::string folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string error;
    {
        auto store = to::SqliteKeyValueStore::Open(folder, Schema(), &error);
        if (!store) std::abort();
        for (const char* key : {"highscore", "credits", "previousDay", "skin", ""}) {
            store->HasKey(key);
            store->GetInt(key);
            store->GetText(key);
        }
        store->SetInt("highscore", 12345);
        store->SetText("previousDay", "12/31/2026");
        store->Remove("credits");
        if (!store->Flush() || !store->WaitForWriter()) std::abort();
    }
    auto again = to::SqliteKeyValueStore::Open(folder, Schema(), &error);
    if (!again || again->GetInt("highscore") != 12345 ||
        again->GetText("previousDay") != "12/31/2026" || again->HasKey("credits"))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OpenSaveReopen(data, size, "settings.db");
    // The same bytes as the last-good copy of a file that has gone missing.
    OpenSaveReopen(data, size, "settings.db.last-good");
    return 0;
}
