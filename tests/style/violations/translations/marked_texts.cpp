// Texts marked for the catalogue beside trelvino_en.ts, which misses one,
// leaves one unfinished, drops a placeholder and keeps a vanished text.
std::string translate(const char* context, const char* source);

std::string shown() {
    return translate("Tabelle", "Gesamtmenge") + translate("Tabelle", "Anteil") +
           translate("Tabelle", "Preis") +
           translate("Fehler", "'%1' ist kein gültiger Gleitkommawert");
}
