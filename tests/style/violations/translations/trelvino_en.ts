<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Fehler</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>Not a valid floating point value</translation>
    </message>
</context>
<context>
    <name>Tabelle</name>
    <message>
        <source>Gesamtmenge</source>
        <translation>Total quantity</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
</context>
</TS>
