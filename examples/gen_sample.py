#!/usr/bin/env python3
"""Writes the sample data of Zelora-Q, byte for byte.

Run from anywhere:   python3 examples/gen_sample.py
It (re)writes, next to this script:
  UMFRAGE.DAT  300 synthetic questionnaires of a citizens' survey
  UMFRAGE.ZDB  its data description
  UMFRAGE.ZDA  its data transformation statements
  GROSS.DAT    3000 synthetic household interviews (extended edition)
  GROSS.ZDB    its data description
  STUDIE.DAT   9999 synthetic interviews of a living-conditions study with
               63 variables (large edition)
  STUDIE.ZDB   its data description

Only the Python 3 standard library is used.  The random numbers come from
random.Random(seed).random() alone, whose sequence for a given integer seed
Python keeps stable across versions, and from plain arithmetic on it, so a
second run reproduces the committed files exactly.  All files are code page
437 text with CR LF line ends.
"""

import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))


class Dice:
    """Deterministic draws built on random() only."""

    def __init__(self, seed):
        self.rng = random.Random(seed)

    def u(self):
        return self.rng.random()

    def chance(self, p):
        return self.u() < p

    def normal(self):
        # Sum of twelve uniforms: mean 0, variance 1, no library maths.
        return sum(self.u() for _ in range(12)) - 6.0

    def pick(self, weights):
        """1-based index drawn with the given weights."""
        x = self.u() * sum(weights)
        for i, w in enumerate(weights):
            x -= w
            if x < 0:
                return i + 1
        return len(weights)


def clamp(x, lo, hi):
    return max(lo, min(hi, x))


def rounded(x):
    """Nearest integer, halves up (no banker's rounding)."""
    return int(x + 0.5) if x >= 0 else -int(-x + 0.5)


def write(name, lines):
    data = b''.join(l.encode('cp437') + b'\r\n' for l in lines)
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(data)


class Line:
    """A fixed-width case line; columns are 1-based."""

    def __init__(self, width):
        self.buf = [' '] * width

    def put(self, col, text):
        for k, ch in enumerate(text):
            self.buf[col - 1 + k] = ch

    def text(self):
        return ''.join(self.buf)


# ------------------------------------------------------------- people

def age_group(age):
    return 1 if age < 30 else 2 if age < 45 else 3 if age < 60 else 4


def draw_age(d):
    group = d.pick([17, 24, 28, 31])
    if group == 1:
        return 18 + int(d.u() * 12)
    if group == 2:
        return 30 + int(d.u() * 15)
    if group == 3:
        return 45 + int(d.u() * 15)
    x = d.u()
    return 60 + int(30 * x * (0.3 + 0.7 * x))  # fewer of the very old


EDUCATION = {  # by age group: Hauptschule, Realschule, Abitur, Hochschule
    1: [15, 30, 35, 20],
    2: [20, 30, 22, 28],
    3: [30, 33, 17, 20],
    4: [48, 27, 10, 15],
}


def draw_employment(d, age, sex, edu):
    """1 full-time, 2 part-time, 3 unemployed, 4 retired, 5 in training."""
    if age < 25:
        w = [25, 8, 7, 0, 60 + 10 * (edu >= 3)]
    elif age < 30:
        w = [60, 15, 10 - 3 * (edu >= 3), 0, 10 + 12 * (edu >= 3)]
    elif age < 60:
        jobless = 7 + 6 * (edu == 1) - 3 * (edu == 4)
        early = 6 if age >= 55 else 1
        w = [82, 6, jobless, early, 0] if sex == 1 else [45, 42, jobless, early, 0]
    elif age < 65:
        w = [30, 12, 3, 55, 0]
    else:
        w = [0, 3, 0, 97, 0]
    return d.pick(w)


INCOME_BASE = {1: 2.6, 2: 1.7, 3: 0.9, 4: 1.8, 5: 0.7}
EDU_BONUS = {1: 0.0, 2: 0.35, 3: 0.7, 4: 1.3}


def income_latent(d, age, sex, edu, job, shift=0.0):
    x = INCOME_BASE[job] + EDU_BONUS[edu] + shift
    if sex == 1 and job in (1, 4):
        x += 0.3
    if job in (1, 2):
        x += clamp(0.012 * (age - 30), 0.0, 0.35)
    return x + 0.55 * d.normal()


def rating(d, latent, spread):
    return clamp(rounded(latent + spread * d.normal()), 1, 5)


def yes(d, p):
    return '1' if d.chance(clamp(p, 0.02, 0.98)) else '0'


# ------------------------------------------------------------- UMFRAGE

def umfrage():
    d = Dice(20031)
    lines = []
    for case in range(1, 301):
        sex = d.pick([48, 52])
        age = draw_age(d)
        group = age_group(age)
        edu = d.pick(EDUCATION[group])
        job = draw_employment(d, age, sex, edu)
        inc_x = income_latent(d, age, sex, edu, job)
        inc = clamp(rounded(inc_x), 1, 5)
        inc_missing = d.chance(0.10 if inc >= 4 else 0.06)
        town = d.pick([30 + 8 * (edu == 4), 25, 25, 20 - 6 * (edu == 4)])

        health = 4.4 - 0.025 * (age - 18)
        zuf = [
            None if job in (3, 4) else rating(d, 3.4 + 0.2 * (edu - 2), 1.0),
            rating(d, 1.6 + 0.55 * inc_x - 0.8 * (job == 3), 0.8),
            rating(d, health, 0.9),
            rating(d, 3.8 + 0.15 * (inc_x - 3) + 0.3 * (town == 4), 0.8),
            rating(d, 3.5 + 0.4 * (job == 4) - 0.3 * (job == 1), 0.9),
            rating(d, 3.0 + 0.2 * (edu - 2) + 0.1 * (inc_x - 3) - 0.5 * (job == 3), 1.0),
        ]
        zuf = [z if z is not None and not d.chance(0.02) else None for z in zuf]

        media = [
            yes(d, 0.15 + 0.008 * (age - 18) + 0.06 * (edu - 1)),  # daily paper
            yes(d, 0.70 + 0.004 * (age - 18) - 0.04 * (edu - 1)),  # television
            yes(d, 0.55 + 0.002 * (age - 40)),                    # radio
            yes(d, 0.85 - 0.011 * (age - 18) + 0.08 * (edu - 1)),  # online news
            yes(d, 0.25 + 0.05 * (edu - 1) + 0.08 * (sex == 2)),  # magazines
            yes(d, 0.90 - 0.014 * (age - 18)),                    # social networks
        ]

        score = (45 + 12 * (edu - 1) + 8 * (media[0] == '1') + 5 * (media[3] == '1')
                 + 0.15 * (age - 18) + 3 * (sex == 1) + 14 * d.normal())
        score = clamp(rounded(score), 0, 120)
        score_missing = d.chance(0.04)

        life = (6.3 + 0.3 * (inc_x - 3) + 0.35 * (health - 3) - 1.5 * (job == 3)
                + 1.4 * d.normal())
        life = clamp(rounded(life), 0, 10)
        interviewer = 1 + int(d.u() * 12)

        ln = Line(48)
        ln.put(1, '%04d' % case)
        ln.put(6, str(sex))
        ln.put(7, '%02d' % age)
        ln.put(9, str(group))
        ln.put(10, str(edu))
        ln.put(11, ' ' if inc_missing else str(inc))
        ln.put(12, str(town))
        ln.put(13, str(job))
        ln.put(15, ''.join(' ' if z is None else str(z) for z in zuf))
        ln.put(22, ''.join(media))
        ln.put(29, '   ' if score_missing else '%03d' % score)
        ln.put(33, '%02d' % life)
        # Columns 36-45 stay blank: the statements of UMFRAGE.ZDA fill them.
        ln.put(47, '%02d' % interviewer)
        lines.append(ln.text())
    return lines


UMFRAGE_ZDB = r'''* 0  UMFRAGE.ZDB  Datenbeschreibung zu UMFRAGE.DAT
* Bürgerumfrage (synthetische Beispieldaten), 300 Fragebögen, je Zeile
* ein Fall.  Leere Felder bedeuten "keine Angabe".
* Die Spalten 36-45 sind bei der Erhebung leer; UMFRAGE.ZDA füllt sie.
*
1-4:LFDNR       laufende Nummer des Fragebogens
*
* Teil A: Person, ab Spalte 6 (Basisposition 5)
@=+5
+ GESCHL        Geschlecht: 1=männlich 2=weiblich
2-3:ALTER       Alter in Jahren (18-89)
@=+8
+ ALTGR         Altersgruppe: 1=18-29 2=30-44 3=45-59 4=60 und älter
+ BILDUNG       Schulabschluss: 1=Hauptschule 2=Realschule 3=Abitur 4=Hochschule
+ EINKOMM       Nettoeinkommen: 1=unter 1000 2=1000-1999 3=2000-2999 4=3000-3999 5=4000 und mehr, leer=keine Angabe
+ WOHNORT       Wohnort: 1=Großstadt 2=Mittelstadt 3=Kleinstadt 4=Land
+ ERWERB        Erwerbsstatus: 1=Vollzeit 2=Teilzeit 3=arbeitslos 4=Rente 5=Schule/Ausbildung/Studium
*
* Teil B: Fragen, ab Spalte 15 (Basisposition 14)
@=+14
* Zufriedenheit: 1=sehr unzufrieden 2 3 4 5=sehr zufrieden, leer=keine Angabe
*   ZUF1 Arbeit (leer bei arbeitslos und Rente), ZUF2 Einkommen,
*   ZUF3 Gesundheit, ZUF4 Wohnung, ZUF5 Freizeit, ZUF6 Demokratie
&1-6 ZUF        Zufriedenheit mit ...
* Genutzte Medien (Mehrfachnennung): 1=ja 0=nein
*   MED1 Tageszeitung, MED2 Fernsehen, MED3 Radio,
*   MED4 Nachrichten im Internet, MED5 Zeitschriften, MED6 soziale Netzwerke
&8-13 MED       Mediennutzung
15-17:PUNKTE    Punkte im Wissenstest Politik (000-120), leer=nicht teilgenommen
19-20:LEBZUF    Lebenszufriedenheit: 00=überhaupt nicht ... 10=völlig zufrieden
*
* Auswertungsfelder (UMFRAGE.ZDA), ab Spalte 36 (Basisposition 35)
@=+35
+ ANZMED        Anzahl genutzter Medien (0-6)
3-4:ZUFSUM      Summe der beantworteten Zufriedenheitsfragen
5:ZUFANZ        Anzahl beantworteter Zufriedenheitsfragen (0-6)
7-8:ZUFMW       mittlere Zufriedenheit mal 10 (10-50)
10:BILD2        Bildung zweistufig: 1=ohne Abitur 2=mit Abitur
*
@=0
47-48:INTERV    Interviewer-Nummer (01-12)
#
Nach der Zeile "#" wird nichts mehr gelesen.
'''

UMFRAGE_ZDA = r'''UMFRAGE.ZDA  Transformationen zu UMFRAGE.DAT (füllen die Spalten 36-45)
\\ Anzahl genutzter Medien: die Einsen in den Spalten 22-27 nach ANZMED
\ZAEHLEN 36:22-27=1
\\ Summe, Anzahl und Mittelwert (mal 10) der Zufriedenheitsfragen ZUF1-ZUF6
\SUMM 38-39,40,42-43:1,ZUF1-ZUF6
\\ Bildung zweistufig: Haupt- oder Realschule 1, Abitur oder Hochschule 2
\BEDINGUNG BILDUNG=12\45=1\45=2
#
Nach der Zeile "#" wird nichts mehr gelesen.
'''


# ------------------------------------------------------------- GROSS

def gross():
    d = Dice(20032)
    lines = []
    for case in range(1, 3001):
        region = d.pick([16, 20, 30, 34])  # Nord, Ost, Sued, West
        sex = d.pick([49, 51])
        age = draw_age(d)
        group = age_group(age)
        edu = d.pick(EDUCATION[group])
        job = draw_employment(d, age, sex, edu)
        if region == 2 and job in (1, 2) and d.chance(0.06):
            job = 3  # more unemployment in the east
        shift = {1: 0.0, 2: -0.4, 3: 0.3, 4: 0.1}[region]
        inc_x = income_latent(d, age, sex, edu, job, shift)
        inc = clamp(rounded(inc_x), 1, 5)
        inc_missing = d.chance(0.10 if inc >= 4 else 0.06)
        if group == 1:
            size = d.pick([40, 30, 15, 10, 4, 1])
        elif group == 2:
            size = d.pick([18, 24, 24, 24, 7, 3])
        elif group == 3:
            size = d.pick([22, 38, 20, 14, 4, 2])
        else:
            size = d.pick([42, 50, 5, 2, 1, 0])
        health = 4.4 - 0.025 * (age - 18)
        life = (6.3 + 0.3 * (inc_x - 3) + 0.35 * (health - 3) - 1.5 * (job == 3)
                + 0.3 * (size >= 2) + 1.4 * d.normal())
        life = clamp(rounded(life), 0, 10)

        ln = Line(17)
        ln.put(1, '%04d' % case)
        ln.put(6, str(region))
        ln.put(7, str(sex))
        ln.put(8, '%02d' % age)
        ln.put(10, str(group))
        ln.put(11, str(edu))
        ln.put(12, str(job))
        ln.put(13, ' ' if inc_missing else str(inc))
        ln.put(14, str(size))
        ln.put(16, '%02d' % life)
        lines.append(ln.text())
    return lines


GROSS_ZDB = r'''* 0  GROSS.ZDB  Datenbeschreibung zu GROSS.DAT
* Haushaltsbefragung (synthetische Beispieldaten), 3000 Personen, für die
* erweiterte Ausgabe (höchstens 12 Variable; zwei Plätze bleiben frei für
* Spaltenangaben in der Musterzeile).  Leere Felder bedeuten "keine Angabe".
1-4:LFDNR       laufende Nummer
@=+5
+ REGION        Region: 1=Nord 2=Ost 3=Süd 4=West
+ GESCHL        Geschlecht: 1=männlich 2=weiblich
3-4:ALTER       Alter in Jahren (18-89)
@=+9
+ ALTGR         Altersgruppe: 1=18-29 2=30-44 3=45-59 4=60 und älter
+ BILDUNG       Schulabschluss: 1=Hauptschule 2=Realschule 3=Abitur 4=Hochschule
+ ERWERB        Erwerbsstatus: 1=Vollzeit 2=Teilzeit 3=arbeitslos 4=Rente 5=Schule/Ausbildung/Studium
+ EINKOMM       Nettoeinkommen: 1=unter 1000 2=1000-1999 3=2000-2999 4=3000-3999 5=4000 und mehr, leer=keine Angabe
+ HHGROE        Personen im Haushalt: 1-5, 6=sechs und mehr
@=0
16-17:LEBZUF    Lebenszufriedenheit: 00=überhaupt nicht ... 10=völlig zufrieden
#
'''


# ------------------------------------------------------------- STUDIE

def studie():
    d = Dice(20033)
    lines = []
    for case in range(1, 10000):
        region = d.pick([16, 20, 30, 34])  # Nord, Ost, Sued, West
        sex = d.pick([49, 51])
        age = draw_age(d)
        group = age_group(age)
        edu = d.pick(EDUCATION[group])
        job = draw_employment(d, age, sex, edu)
        if region == 2 and job in (1, 2) and d.chance(0.06):
            job = 3
        shift = {1: 0.0, 2: -0.4, 3: 0.3, 4: 0.1}[region]
        inc_x = income_latent(d, age, sex, edu, job, shift)
        inc = clamp(rounded(inc_x), 1, 5)
        inc_missing = d.chance(0.10 if inc >= 4 else 0.06)
        if age < 25:
            fam = d.pick([90, 9, 1, 0])
        elif age < 40:
            fam = d.pick([45, 47, 8, 0])
        elif age < 65:
            fam = d.pick([14, 64, 19, 3])
        else:
            fam = d.pick([6, 56, 10, 28])
        if 25 <= age < 55:
            kids = d.pick([40, 22, 25, 9, 4] if fam == 2 else [70, 18, 9, 2, 1]) - 1
        else:
            kids = d.pick([92, 5, 2, 1, 0]) - 1
        size = clamp(1 + (fam == 2) + kids + (age < 25 and d.chance(0.5)), 1, 6)
        if fam != 2 and kids == 0 and age >= 25 and d.chance(0.2):
            size = 2  # living together without being married
        town = d.pick([30 + 8 * (edu == 4), 25, 25, 20 - 6 * (edu == 4)])
        wave = d.pick([34, 33, 33])

        health = 4.4 - 0.025 * (age - 18)
        zuf = [
            None if job in (3, 4) else rating(d, 3.4 + 0.2 * (edu - 2), 1.0),  # Arbeit
            rating(d, 1.6 + 0.55 * inc_x - 0.8 * (job == 3), 0.8),            # Einkommen
            rating(d, health, 0.9),                                           # Gesundheit
            rating(d, 3.8 + 0.15 * (inc_x - 3) + 0.3 * (town == 4), 0.8),     # Wohnung
            rating(d, 3.5 + 0.4 * (job == 4) - 0.3 * (job == 1), 0.9),        # Freizeit
            rating(d, 3.0 + 0.2 * (edu - 2) - 0.4 * (region == 2), 1.0),      # Demokratie
            rating(d, 3.9 + 0.4 * (fam == 2) - 0.6 * (fam == 3), 0.9),        # Familie
            rating(d, 3.6 + 0.1 * (size - 2), 0.9),                           # Freunde
            rating(d, 3.2 + 0.1 * (inc_x - 3) + 0.2 * (region == 3), 0.9),    # Umwelt
            rating(d, 3.3 - 0.3 * (town == 1) + 0.2 * (town == 4), 0.9),      # Sicherheit
        ]
        zuf = [z if z is not None and not d.chance(0.02) else None for z in zuf]

        media = [
            yes(d, 0.15 + 0.008 * (age - 18) + 0.06 * (edu - 1)),  # daily paper
            yes(d, 0.70 + 0.004 * (age - 18) - 0.04 * (edu - 1)),  # television
            yes(d, 0.55 + 0.002 * (age - 40)),                    # radio
            yes(d, 0.85 - 0.011 * (age - 18) + 0.08 * (edu - 1)),  # online news
            yes(d, 0.25 + 0.05 * (edu - 1) + 0.08 * (sex == 2)),  # magazines
            yes(d, 0.90 - 0.014 * (age - 18)),                    # social networks
            yes(d, 0.75 - 0.008 * (age - 18) + 0.03 * (edu - 1)),  # streaming
            yes(d, 0.20 + 0.004 * (age - 18) + 0.05 * (edu - 1)),  # books
        ]

        trust_base = 2.9 + 0.15 * (edu - 2) - 0.35 * (region == 2) - 0.4 * (job == 3)
        vertr = [rating(d, trust_base + off, 0.9) for off in
                 (0.5, 0.1, -0.3, 0.6, -0.6, 0.2, 0.4, 0.0, -0.2, 0.3)]
        vertr = [v if not d.chance(0.03) else None for v in vertr]

        left = d.normal()
        einst = []
        for k in range(12):
            sign = 1 if k % 2 == 0 else -1
            lean = 0.25 * (edu - 2) if k < 4 else 0.02 * (age - 45) if k < 8 else 0.0
            einst.append(rating(d, 3.0 + sign * (0.5 * left + lean), 0.9))
        einst = [e if not d.chance(0.03) else None for e in einst]

        gesund = [rating(d, health + off, 0.8) for off in (0.0, -0.2, 0.1, -0.4, 0.3, -0.1)]
        gesund = [g if not d.chance(0.02) else None for g in gesund]

        life = (6.3 + 0.3 * (inc_x - 3) + 0.35 * (health - 3) - 1.5 * (job == 3)
                + 0.3 * (fam == 2) + 1.4 * d.normal())
        life = clamp(rounded(life), 0, 10)
        score = (45 + 12 * (edu - 1) + 8 * (media[0] == '1') + 5 * (media[3] == '1')
                 + 0.15 * (age - 18) + 3 * (sex == 1) + 14 * d.normal())
        score = clamp(rounded(score), 0, 120)
        score_missing = d.chance(0.04)
        if job == 1:
            hours = clamp(rounded(40 + 3 * (sex == 1) + 4 * d.normal()), 30, 60)
        elif job == 2:
            hours = clamp(rounded(22 + 5 * d.normal()), 5, 34)
        else:
            hours = None
        interviewer = 1 + int(d.u() * 40)

        ln = Line(82)
        ln.put(1, '%04d' % case)
        ln.put(6, str(region))
        ln.put(7, str(sex))
        ln.put(8, '%02d' % age)
        ln.put(10, str(group))
        ln.put(11, str(edu))
        ln.put(12, str(job))
        ln.put(13, ' ' if inc_missing else str(inc))
        ln.put(14, str(size))
        ln.put(15, str(town))
        ln.put(16, str(fam))
        ln.put(17, str(kids))
        ln.put(18, str(wave))
        ln.put(20, ''.join(' ' if z is None else str(z) for z in zuf))
        ln.put(31, ''.join(media))
        ln.put(40, ''.join(' ' if v is None else str(v) for v in vertr))
        ln.put(51, ''.join(' ' if e is None else str(e) for e in einst))
        ln.put(64, ''.join(' ' if g is None else str(g) for g in gesund))
        ln.put(71, '%02d' % life)
        ln.put(74, '   ' if score_missing else '%03d' % score)
        ln.put(78, '  ' if hours is None else '%02d' % hours)
        ln.put(81, '%02d' % interviewer)
        lines.append(ln.text())
    return lines


STUDIE_ZDB = r'''* 0  STUDIE.ZDB  Datenbeschreibung zu STUDIE.DAT
* Studie Lebensbedingungen und Einstellungen (synthetische Beispieldaten),
* 9999 Befragte, 63 Variable, je Zeile ein Fall, für die große Ausgabe
* (höchstens 9999 Fälle und 128 Variable).  Leere Felder bedeuten
* "keine Angabe".
*
1-4:LFDNR       laufende Nummer
*
* Teil A: Person und Haushalt, ab Spalte 6 (Basisposition 5)
@=+5
+ REGION        Region: 1=Nord 2=Ost 3=Süd 4=West
+ GESCHL        Geschlecht: 1=männlich 2=weiblich
3-4:ALTER       Alter in Jahren (18-89)
@=+9
+ ALTGR         Altersgruppe: 1=18-29 2=30-44 3=45-59 4=60 und älter
+ BILDUNG       Schulabschluss: 1=Hauptschule 2=Realschule 3=Abitur 4=Hochschule
+ ERWERB        Erwerbsstatus: 1=Vollzeit 2=Teilzeit 3=arbeitslos 4=Rente 5=Schule/Ausbildung/Studium
+ EINKOMM       Nettoeinkommen: 1=unter 1000 2=1000-1999 3=2000-2999 4=3000-3999 5=4000 und mehr, leer=keine Angabe
+ HHGROE        Personen im Haushalt: 1-5, 6=sechs und mehr
+ WOHNORT       Wohnort: 1=Großstadt 2=Mittelstadt 3=Kleinstadt 4=Land
+ FAMST         Familienstand: 1=ledig 2=verheiratet 3=geschieden/getrennt 4=verwitwet
+ KINDER        Kinder im Haushalt: 0-3, 4=vier und mehr
+ WELLE         Erhebungswelle: 1 2 3
*
* Teil B: Fragen, ab Spalte 20 (Basisposition 19)
@=+19
* Zufriedenheit: 1=sehr unzufrieden 2 3 4 5=sehr zufrieden, leer=keine Angabe
*   ZUF01 Arbeit (leer bei arbeitslos und Rente), ZUF02 Einkommen,
*   ZUF03 Gesundheit, ZUF04 Wohnung, ZUF05 Freizeit, ZUF06 Demokratie,
*   ZUF07 Familie, ZUF08 Freunde, ZUF09 Umwelt, ZUF10 Sicherheit
&1-10 ZUF       Zufriedenheit mit ...
* Genutzte Medien (Mehrfachnennung): 1=ja 0=nein
*   MED1 Tageszeitung, MED2 Fernsehen, MED3 Radio, MED4 Nachrichten im
*   Internet, MED5 Zeitschriften, MED6 soziale Netzwerke, MED7 Streaming,
*   MED8 Bücher
&12-19 MED      Mediennutzung
* Vertrauen: 1=gar kein Vertrauen ... 5=sehr großes Vertrauen, leer=keine Angabe
*   VERTR01 Gerichte, VERTR02 Regierung, VERTR03 Parteien, VERTR04 Polizei,
*   VERTR05 Medien, VERTR06 Verwaltung, VERTR07 Wissenschaft,
*   VERTR08 Gewerkschaften, VERTR09 Unternehmen, VERTR10 Kirchen
&21-30 VERTR    Vertrauen in ...
* Einstellungen: 1=stimme gar nicht zu ... 5=stimme voll zu, leer=keine Angabe
&32-43 EINST    Einstellung zu Aussage 1-12
* Gesundheit: 1=sehr schlecht ... 5=sehr gut, leer=keine Angabe
*   GESUND1 allgemein, GESUND2 Schlaf, GESUND3 Beweglichkeit,
*   GESUND4 Schmerzfreiheit, GESUND5 Stimmung, GESUND6 Belastbarkeit
&45-50 GESUND   Gesundheit ...
*
@=0
71-72:LEBZUF    Lebenszufriedenheit: 00=überhaupt nicht ... 10=völlig zufrieden
74-76:PUNKTE    Punkte im Wissenstest Politik (000-120), leer=nicht teilgenommen
78-79:STUNDEN   Wochenarbeitsstunden (05-60), leer=nicht erwerbstätig
81-82:INTERV    Interviewer-Nummer (01-40)
#
Nach der Zeile "#" wird nichts mehr gelesen.
'''


def text_lines(s):
    return s.rstrip('\n').split('\n')


def main():
    write('UMFRAGE.DAT', umfrage())
    write('UMFRAGE.ZDB', text_lines(UMFRAGE_ZDB))
    write('UMFRAGE.ZDA', text_lines(UMFRAGE_ZDA))
    write('GROSS.DAT', gross())
    write('GROSS.ZDB', text_lines(GROSS_ZDB))
    write('STUDIE.DAT', studie())
    write('STUDIE.ZDB', text_lines(STUDIE_ZDB))


if __name__ == '__main__':
    main()
