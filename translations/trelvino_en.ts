<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BackgroundPrint</name>
    <message>
        <source>Drucke …</source>
        <translation>Printing …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Der Druckdienst antwortet nicht: keine Antwort nach %1 s</source>
        <translation>The print service does not answer: no answer after %1 s</translation>
    </message>
</context>
<context>
    <name>Drucken</name>
    <message>
        <source>keine Verbindung</source>
        <translation>no connection</translation>
    </message>
    <message>
        <source>Der Druckdienst „%1“ ist nicht erreichbar: %2</source>
        <translation>The print service “%1” cannot be reached: %2</translation>
    </message>
    <message>
        <source>Der Druckdienst „%1“ antwortet nicht: keine Antwort nach %2 s</source>
        <translation>The print service “%1” does not answer: no answer after %2 s</translation>
    </message>
    <message>
        <source>Die Einstellungen des Druckers „%1“ lassen sich nicht lesen: %2</source>
        <translation>The settings of the printer “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>Der Drucker „%1“ hat den Ausdruck abgelehnt: %2</source>
        <translation>The printer “%1” refused the printout: %2</translation>
    </message>
    <message>
        <source>keine Antwort nach %1 s</source>
        <translation>no answer after %1 s</translation>
    </message>
    <message>
        <source>die Verbindung zum Druckdienst ist abgebrochen</source>
        <translation>the connection to the print service broke off</translation>
    </message>
    <message>
        <source>abgebrochen</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>Der Druckdienst bestätigt das Dokument nicht</source>
        <translation>The print service does not confirm the document</translation>
    </message>
    <message>
        <source>Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. Der Auftrag %3 ist trotzdem beim Druckdienst angekommen und wird gedruckt</source>
        <translation>The printout on “%1” did not arrive safely: %2. Job %3 reached the print service all the same and will be printed</translation>
    </message>
    <message>
        <source>Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. Der Auftrag %3 wurde gelöscht; es wird nichts gedruckt</source>
        <translation>The printout on “%1” did not arrive safely: %2. Job %3 was deleted; nothing will be printed</translation>
    </message>
    <message>
        <source>Der Auftrag %3 auf „%1“ ließ sich nach dem Abbrechen nicht löschen und wird womöglich doch gedruckt: %4</source>
        <translation>Job %3 on “%1” could not be deleted after cancelling and may be printed after all: %4</translation>
    </message>
    <message>
        <source>Der Ausdruck auf „%1“ ist nicht sicher angekommen: %2. Ob der Auftrag %3 später doch gedruckt wird, ließ sich nicht prüfen: %4</source>
        <translation>The printout on “%1” did not arrive safely: %2. Whether job %3 will be printed later could not be checked: %4</translation>
    </message>
    <message>
        <source>Das Druckmodul %1 fehlt</source>
        <translation>The printer module %1 is missing</translation>
    </message>
    <message>
        <source>Das Druckmodul %1 lässt sich nicht laden: %2</source>
        <translation>The printer module %1 cannot be loaded: %2</translation>
    </message>
    <message>
        <source>Das Druckmodul %1 gehört nicht zu diesem Programm</source>
        <translation>The printer module %1 does not belong to this program</translation>
    </message>
    <message>
        <source>Der Drucker „%1“</source>
        <translation>The printer “%1”</translation>
    </message>
    <message>
        <source>%1 konnte den Ausdruck nicht beginnen</source>
        <translation>%1 could not begin the printout</translation>
    </message>
    <message>
        <source>%1 konnte den Ausdruck nicht abschließen</source>
        <translation>%1 could not finish the printout</translation>
    </message>
    <message>
        <source>Zur Zeit ist kein Standard-Drucker gewählt</source>
        <translation>No default printer is chosen at present</translation>
    </message>
</context>
<context>
    <name>Einstellungen</name>
    <message>
        <source>nach %1 kann nicht geschrieben werden</source>
        <translation>cannot write to %1</translation>
    </message>
    <message>
        <source>von %1 kann nicht gelesen werden</source>
        <translation>cannot read from %1</translation>
    </message>
</context>
<context>
    <name>EnginePanel</name>
    <message>
        <source> Motor %1 </source>
        <translation> Engine %1 </translation>
    </message>
    <message>
        <source> Kraftstoffart </source>
        <translation> Fuel </translation>
    </message>
    <message>
        <source>Methanol</source>
        <translation>Methanol</translation>
    </message>
    <message>
        <source>Benzin</source>
        <translation>Gasoline</translation>
    </message>
    <message>
        <source>Art des verwendeten Kraftstoffs</source>
        <translation>Kind of fuel the engine runs on</translation>
    </message>
    <message>
        <source> Arbeitsprinzip </source>
        <translation> Cycle </translation>
    </message>
    <message>
        <source>2-Takt</source>
        <translation>2-stroke</translation>
    </message>
    <message>
        <source>4-Takt</source>
        <translation>4-stroke</translation>
    </message>
    <message>
        <source>Arbeitsprinzip des Motors</source>
        <translation>Working cycle of the engine</translation>
    </message>
    <message>
        <source>Hubraum:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <source>cm³</source>
        <translation>cm³</translation>
    </message>
    <message>
        <source>Drehzahl:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Durchschnittlicher Verbrauch des Motors</source>
        <translation>Average consumption of the engine</translation>
    </message>
</context>
<context>
    <name>Fehler</name>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Felder</name>
    <message>
        <source>Hubraum des Motors in cm³</source>
        <translation>Capacity of the engine in cm³</translation>
    </message>
    <message>
        <source>Mittlere Drehzahl des Motors</source>
        <translation>Average speed of the engine</translation>
    </message>
    <message>
        <source>Hubraum Motor 1</source>
        <translation>Capacity engine 1</translation>
    </message>
    <message>
        <source>Drehzahl Motor 1</source>
        <translation>Speed engine 1</translation>
    </message>
    <message>
        <source>Hubraum Motor 2</source>
        <translation>Capacity engine 2</translation>
    </message>
    <message>
        <source>Drehzahl Motor 2</source>
        <translation>Speed engine 2</translation>
    </message>
    <message>
        <source>Verbrauch Motor 1</source>
        <translation>Consumption engine 1</translation>
    </message>
    <message>
        <source>Verbrauch Motor 2</source>
        <translation>Consumption engine 2</translation>
    </message>
    <message>
        <source>Breite des Rumpfs bzw. des Motordoms in mm</source>
        <translation>Width of the fuselage or the engine box in mm</translation>
    </message>
    <message>
        <source>Rumpfbreite</source>
        <translation>Fuselage width</translation>
    </message>
    <message>
        <source>Gewünschter Seitenzug in Grad</source>
        <translation>Wanted side thrust in degrees</translation>
    </message>
    <message>
        <source>Seitenzug</source>
        <translation>Side thrust</translation>
    </message>
    <message>
        <source>Einbaulänge des Motors in mm</source>
        <translation>Installed length of the engine in mm</translation>
    </message>
    <message>
        <source>Einbaulänge</source>
        <translation>Installed length</translation>
    </message>
    <message>
        <source>Versatz des Kopfspants (VK)</source>
        <translation>Firewall offset (FO)</translation>
    </message>
    <message>
        <source>Versatz der Motorachse (VM)</source>
        <translation>Engine axis offset (EO)</translation>
    </message>
    <message>
        <source>Gesamtmenge der Mischung</source>
        <translation>Total quantity of the mix</translation>
    </message>
    <message>
        <source>Gesamtmenge</source>
        <translation>Total quantity</translation>
    </message>
    <message>
        <source>Prozentualer Anteil Methanol</source>
        <translation>Share of methanol in percent</translation>
    </message>
    <message>
        <source>Methanol Anteil %</source>
        <translation>Methanol share %</translation>
    </message>
    <message>
        <source>Preis pro Liter Methanol</source>
        <translation>Price per liter of methanol</translation>
    </message>
    <message>
        <source>Methanol Preis/Liter</source>
        <translation>Methanol price/liter</translation>
    </message>
    <message>
        <source>Anteil des Methanols in Liter</source>
        <translation>Share of methanol in liters</translation>
    </message>
    <message>
        <source>Methanol Menge</source>
        <translation>Methanol quantity</translation>
    </message>
    <message>
        <source>Preis der berechneten Menge Methanol</source>
        <translation>Price of the computed quantity of methanol</translation>
    </message>
    <message>
        <source>Methanol Preis</source>
        <translation>Methanol price</translation>
    </message>
    <message>
        <source>Prozentualer Anteil Öl</source>
        <translation>Share of 2-stroke oil in percent</translation>
    </message>
    <message>
        <source>Öl Anteil %</source>
        <translation>Oil share %</translation>
    </message>
    <message>
        <source>Preis pro Liter Öl</source>
        <translation>Price per liter of oil</translation>
    </message>
    <message>
        <source>Öl Preis/Liter</source>
        <translation>Oil price/liter</translation>
    </message>
    <message>
        <source>Anteil des Öls in Liter</source>
        <translation>Share of oil in liters</translation>
    </message>
    <message>
        <source>Öl Menge</source>
        <translation>Oil quantity</translation>
    </message>
    <message>
        <source>Preis der berechneten Menge Öl</source>
        <translation>Price of the computed quantity of oil</translation>
    </message>
    <message>
        <source>Öl Preis</source>
        <translation>Oil price</translation>
    </message>
    <message>
        <source>Prozentualer Anteil Nitromethan</source>
        <translation>Share of nitromethane in percent</translation>
    </message>
    <message>
        <source>Nitromethan Anteil %</source>
        <translation>Nitro share %</translation>
    </message>
    <message>
        <source>Preis pro Liter Nitromethan</source>
        <translation>Price per liter of nitromethane</translation>
    </message>
    <message>
        <source>Nitromethan Preis/Liter</source>
        <translation>Nitro price/liter</translation>
    </message>
    <message>
        <source>Anteil des Nitromethans in Liter</source>
        <translation>Share of nitromethane in liters</translation>
    </message>
    <message>
        <source>Nitromethan Menge</source>
        <translation>Nitro quantity</translation>
    </message>
    <message>
        <source>Preis der berechneten Menge Nitromethan</source>
        <translation>Price of the computed quantity of nitromethane</translation>
    </message>
    <message>
        <source>Nitromethan Preis</source>
        <translation>Nitro price</translation>
    </message>
    <message>
        <source>Bezeichnung des Zusatzes</source>
        <translation>Name of the additive</translation>
    </message>
    <message>
        <source>Zusatz Bezeichnung</source>
        <translation>Additive name</translation>
    </message>
    <message>
        <source>Prozentualer Anteil Zusatz</source>
        <translation>Share of the additive in percent</translation>
    </message>
    <message>
        <source>Zusatz Anteil %</source>
        <translation>Additive share %</translation>
    </message>
    <message>
        <source>Preis pro Liter des Zusatzes</source>
        <translation>Price per liter of the additive</translation>
    </message>
    <message>
        <source>Zusatz Preis/Liter</source>
        <translation>Additive price/liter</translation>
    </message>
    <message>
        <source>Anteil des Zusatzes in Liter</source>
        <translation>Share of the additive in liters</translation>
    </message>
    <message>
        <source>Zusatz Menge</source>
        <translation>Additive quantity</translation>
    </message>
    <message>
        <source>Preis der berechneten Menge des Zusatzes</source>
        <translation>Price of the computed quantity of the additive</translation>
    </message>
    <message>
        <source>Zusatz Preis</source>
        <translation>Additive price</translation>
    </message>
    <message>
        <source>Mischung: 1 zu</source>
        <translation>Ratio: 1 to</translation>
    </message>
    <message>
        <source>Benzin Menge</source>
        <translation>Gasoline quantity</translation>
    </message>
    <message>
        <source>Benzin Preis/Liter</source>
        <translation>Gasoline price/liter</translation>
    </message>
    <message>
        <source>Benzin Preis</source>
        <translation>Gasoline price</translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Nach Eingabe der Rumpfbreite und des gewünschten Seitenzugs wird der 
Versatz des Kopfspants (VK) berechnet. Um diesen Wert ist das entsprechende 
Rumpfseitenteil zu kürzen, um den angegebenen Winkel zu erhalten.

Nach der gleichen Formel wird auch der Versatz der Motorachse zur 
Rumpfmittellinie (VM) berechnet, damit der Motor mittig aus der Motorhaube 
heraus schaut. Dazu ist die Eingabe der Einbaulänge notwendig. Gemeint ist 
damit der Abstand vom Kopfspant bzw. Motordom bis zu dem Punkt des Motors, 
der auf der Rumpfmittellinie liegen soll. In der Regel ist dies der 
Luftschrauben-Mitnehmer.

Analog kann man natürlich vorgehen, um den Motorsturz zu berechnen. In  
diesem Fall wird statt des Seitenzugs der Motorsturz und an Stelle der  
Rumpfbreite die Rumpfhöhe eingetragen. Der Versatz VK zeigt dann an, um  
wieviel der Rumpfboden gekürzt werden muss. Man muss sich die Grafik nur  
um 90° im Uhrzeigersinn gedreht vorstellen.

Hilfreich ist dieses Tool aber auch bei allen anderen Gelegenheiten, bei denen 
ein bestimmter Winkel übertragen werden soll. Denkbar wäre z.B. der 
Einstellwinkel eines Höhenleitwerks oder Ähnliches.</source>
        <translation>After you enter the fuselage width and the wanted side thrust, the offset 
of the firewall (FO) is computed. The side of the fuselage is shortened by 
this amount to give the angle entered.

The same formula gives the offset of the engine axis from the fuselage 
center line (EO), so that the engine comes out of the middle of the cowl. 
For this, enter the installed length: the distance from the firewall or 
engine box to the point of the engine that is to lie on the fuselage center 
line. As a rule this is the propeller driver.

Down thrust is worked out the same way, of course. Enter the down thrust  
in place of the side thrust and the height of the fuselage in place of  
its width. The offset FO then shows how much the bottom of the fuselage  
must be shortened. Just imagine the drawing turned 90° clockwise.

The tool is a help on every other occasion, too, where a given angle is to 
be transferred: the incidence of a tailplane, for example, or the like.</translation>
    </message>
    <message>
        <source>Die weißen Felder sind Eingabefelder, alle anderen werden anhand dieser 
Vorgaben berechnet.

Die resultierenden Mengen der einzelnen Komponenten können in den gelben 
Feldern abgelesen werden, die Preise für diese Mengen in den grauen Feldern. 
In der Statuszeile wird der Gesamtpreis der kompletten Mixtur angezeigt.

Die errechneten Werte lassen sich in Form einer Tabelle ausdrucken und so als 
Einkaufshilfe benutzen. Der Ausdruck erfolgt ohne weitere Nachfrage auf den 
Standarddrucker, dessen Einstellungen aus der Systemsteuerung übernommen 
werden.</source>
        <translation>The white fields are for input; all others are computed from them.

The quantities of the single components are shown in the yellow fields, 
the prices of these quantities in the gray fields. The status line shows 
the total price of the whole mix.

The computed values can be printed as a table and used as a shopping 
list. The printout goes to the default printer without further questions, 
with the settings made for that printer in the system&apos;s printer settings.</translation>
    </message>
    <message>
        <source>Der Verbrauch eines Motors hängt in der Praxis von unzähligen Faktoren ab, die 
dieses Tool natürlich nicht berücksichtigen kann. Unterschiedliche 
Brennraumformen und Vergaserbauarten, die Einstellung des Vergasers oder die 
Konstruktion der Abgasanlage sind nur einige der Beispiele, die den 
tatsächlichen Verbrauch beeinflussen können.

Die Grundlage der Berechnung ist das ideale Gewichtsverhältnis von Kraftstoff 
zu Luft, also 1:14,7 im Fall von Benzin und 1:6,4 bei Methanol. Da uns aber 
nicht das Gewicht sondern das Volumen interessiert, erfolgt die Umrechnung 
anhand der mittleren Dichte bei 15° C und dem Luftdruck auf Meereshöhe, was 
auch in der Industrie als Standard gilt. Daraus resultieren folgende Werte:

Luft:	1,225 kg / m³
Benzin:	0,745 g / cm³
Methanol:	0,79 g / cm³

Wer also nicht auf Meereshöhe und bei exakt 15° C fliegt, der wird schon 
andere Werte erhalten als die hier berechneten. Schon deshalb sollte dieses 
Tool nicht als das Maß der Dinge, sondern vielmehr als grober Anhaltspunkt und 
als Vergleichsmöglichkeit verschiedener Motoren gesehen werden.</source>
        <translation>In practice the consumption of an engine depends on countless factors 
that this tool cannot take into account, of course. Different shapes of 
combustion chamber and kinds of carburetor, the setting of the carburetor 
or the design of the exhaust are only some of the things that can affect 
the actual consumption.

The computation rests on the ideal weight ratio of fuel to air, that is 
1:14.7 for gasoline and 1:6.4 for methanol. As we want the volume rather 
than the weight, it is converted with the average density at 15 °C and 
the air pressure at sea level, which industry takes as the standard as 
well. This gives the following values:

Air:	1.225 kg / m³
Gasoline:	0.745 g / cm³
Methanol:	0.79 g / cm³

So anyone who does not fly at sea level and at exactly 15 °C will get 
other values than those computed here. For that reason alone this tool 
should not be taken as the measure of all things, but rather as a rough 
guide and a way of comparing different engines.</translation>
    </message>
    <message>
        <source>Motorzug / Sturz</source>
        <translation>Thrust line</translation>
    </message>
    <message>
        <source>Sprit mixen</source>
        <translation>Fuel mix</translation>
    </message>
    <message>
        <source>Spritverbrauch</source>
        <translation>Fuel consumption</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Kein Programm zum Öffnen des Links gefunden (xdg-open aus dem Paket xdg-utils)</source>
        <translation>No program found to open the link (xdg-open from the package xdg-utils)</translation>
    </message>
</context>
<context>
    <name>Mischtabelle</name>
    <message>
        <source>Gesamtmenge</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Öl</source>
        <translation>Oil</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 Liter</source>
        <translation>%1 liters</translation>
    </message>
    <message>
        <source>Methanol</source>
        <translation>Methanol</translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Nitromethan</source>
        <translation>Nitromethane</translation>
    </message>
    <message>
        <source>Benzin</source>
        <translation>Gasoline</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Parts</translation>
    </message>
</context>
<context>
    <name>Motorzug</name>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>MotorzugPage</name>
    <message>
        <source>VM</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>Versatz der Motorachse</source>
        <translation>Offset of the engine axis</translation>
    </message>
    <message>
        <source>Einbaulänge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Einbaulänge des Motors</source>
        <translation>Installed length of the engine</translation>
    </message>
    <message>
        <source>Rumpfbreite</source>
        <translation>Fuselage width</translation>
    </message>
    <message>
        <source>Breite des Rumpfs bzw. des Motordoms</source>
        <translation>Width of the fuselage or the engine box</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>FO</translation>
    </message>
    <message>
        <source>Versatz des Kopfspants</source>
        <translation>Offset of the firewall</translation>
    </message>
    <message>
        <source>Rumpfbreite:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Seitenzug:</source>
        <translation>Side thrust:</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Einbaulänge:</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>Versatz des Kopfspants (VK):</source>
        <translation>Firewall offset (FO):</translation>
    </message>
    <message>
        <source>Versatz der Motorachse (VM):</source>
        <translation>Engine axis offset (EO):</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe zu Motorzug / -sturz</source>
        <translation>Help on the thrust line</translation>
    </message>
</context>
<context>
    <name>Sprache</name>
    <message>
        <source>Der Katalog %1 lässt sich nicht laden</source>
        <translation>The catalogue %1 cannot be loaded</translation>
    </message>
</context>
<context>
    <name>Sprit mixen</name>
    <message>
        <source>Gesamtpreis: %1</source>
        <translation>Total price: %1</translation>
    </message>
</context>
<context>
    <name>SpritmixPage</name>
    <message>
        <source>Kraftstoffart:</source>
        <translation>Fuel:</translation>
    </message>
    <message>
        <source>Methanol</source>
        <translation>Methanol</translation>
    </message>
    <message>
        <source>Methanolmischung berechnen</source>
        <translation>Compute a methanol mix</translation>
    </message>
    <message>
        <source>Benzin</source>
        <translation>Gasoline</translation>
    </message>
    <message>
        <source>Benzinmischung berechnen</source>
        <translation>Compute a gasoline mix</translation>
    </message>
    <message>
        <source>Gesamtpreis:</source>
        <translation>Total price:</translation>
    </message>
    <message>
        <source>Gesamtpreis der berechneten Mischung</source>
        <translation>Total price of the computed mix</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ausdruck auf Standarddrucker</source>
        <translation>Print on the default printer</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe zu Sprit mixen</source>
        <translation>Help on the fuel mix</translation>
    </message>
    <message>
        <source>Gesamtmenge:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>liters</translation>
    </message>
    <message>
        <source>Preis/Liter</source>
        <translation>Price/liter</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Methanol:</source>
        <translation>Methanol:</translation>
    </message>
    <message>
        <source>Öl:</source>
        <translation>Oil:</translation>
    </message>
    <message>
        <source>Nitromethan:</source>
        <translation>Nitro:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Mischung: 1 zu</source>
        <translation>Ratio: 1 to</translation>
    </message>
    <message>
        <source>Benzin:</source>
        <translation>Gasoline:</translation>
    </message>
</context>
<context>
    <name>Spritverbrauch</name>
    <message>
        <source>Verbrauch: %1 ccm / Minute</source>
        <translation>Consumption: %1 cc / minute</translation>
    </message>
</context>
<context>
    <name>SpritverbrauchPage</name>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Hilfe zu Spriverbrauch</source>
        <translation>Help on the fuel consumption</translation>
    </message>
</context>
<context>
    <name>TfrmHilfe</name>
    <message>
        <source>Hilfe zu Trelvino</source>
        <translation>Help on Trelvino</translation>
    </message>
</context>
<context>
    <name>TfrmInfo</name>
    <message>
        <source>Info über Trelvino</source>
        <translation>About Trelvino</translation>
    </message>
    <message>
        <source>Mail an %1</source>
        <translation>Mail to %1</translation>
    </message>
    <message>
        <source>%1&apos;s Homepage</source>
        <translation>%1&apos;s home page</translation>
    </message>
    <message>
        <source>Die aktuellste Version steht jederzeit zum Download auf der oben angegebenen Webseite bereit.</source>
        <translation>The latest version can be downloaded at any time from the web site given above.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Hilfe zu %1</source>
        <translation>Help on %1</translation>
    </message>
    <message>
        <source>Motorzug / -sturz</source>
        <translation>Thrust line</translation>
    </message>
    <message>
        <source>Sprit mixen</source>
        <translation>Fuel mix</translation>
    </message>
    <message>
        <source>Spritverbrauch</source>
        <translation>Fuel consumption</translation>
    </message>
    <message>
        <source>&amp;Programm</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Be&amp;enden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>TfrmOptionen</name>
    <message>
        <source>Fensterposition</source>
        <translation>Window position</translation>
    </message>
    <message>
        <source>Aktuelle Fensterposition speichern</source>
        <translation>Save the current window position</translation>
    </message>
    <message>
        <source>Aktives Tool</source>
        <translation>Active tool</translation>
    </message>
    <message>
        <source>Aktuelles Tool beim nächsten Start sofort aktivieren</source>
        <translation>Open the current tool again at the next start</translation>
    </message>
    <message>
        <source>Werte Motorzug / -sturz</source>
        <translation>Thrust line values</translation>
    </message>
    <message>
        <source>Eingetragene Werte im Tool [Motorzug / -sturz] speichern</source>
        <translation>Save the values entered in the tool [Thrust line]</translation>
    </message>
    <message>
        <source>Werte Sprit mixen</source>
        <translation>Fuel mix values</translation>
    </message>
    <message>
        <source>Eingetragene Werte im Tool [Sprit mixen] speichern</source>
        <translation>Save the values entered in the tool [Fuel mix]</translation>
    </message>
    <message>
        <source>Werte Spritverbrauch</source>
        <translation>Fuel consumption values</translation>
    </message>
    <message>
        <source>Eingetragene Werte im Tool Spritverbrauch speichern</source>
        <translation>Save the values entered in the tool Fuel consumption</translation>
    </message>
    <message>
        <source>Tooltips anzeigen</source>
        <translation>Show tooltips</translation>
    </message>
    <message>
        <source>Diese kleinen Hinweise aktivieren</source>
        <translation>Turn on these little hints</translation>
    </message>
    <message>
        <source>Immer im Vordergrund</source>
        <translation>Always on top</translation>
    </message>
    <message>
        <source>Trelvino immer im Vordergrund anzeigen</source>
        <translation>Keep Trelvino above other windows</translation>
    </message>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source> Beim Beenden speichern </source>
        <translation> Save on exit </translation>
    </message>
    <message>
        <source>Jetzt speichern</source>
        <translation>Save now</translation>
    </message>
    <message>
        <source>Optionen jetzt speichern</source>
        <translation>Save the options now</translation>
    </message>
    <message>
        <source> Sonstiges </source>
        <translation> Other </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WaylandFrame</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Minimieren</source>
        <translation>Minimize</translation>
    </message>
</context>
<context>
    <name>Zahlen</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Gleitkommawert</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Ungültige Gleitkommaoperation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Gleitkommadivision durch Null</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Floating point overflow</translation>
    </message>
</context>
</TS>
