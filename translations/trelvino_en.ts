<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Sprache</name>
    <message>
        <source>Der Katalog %1 lässt sich nicht laden</source>
        <translation>The catalogue %1 cannot be loaded</translation>
    </message>
</context>
</TS>
