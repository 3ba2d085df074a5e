#!/usr/bin/env python3
"""Finds types that one linked program defines in two places; exits 1 and names them.

Every file of a test folder links into one program, so two files that each
define a class of the same name in the same named namespace break the
one-definition rule: the linker keeps one copy of each inline member function
and vtable, and the other file's objects run code written for another layout.
Nothing warns at build time; memory goes bad in some unrelated test.

This reads the DWARF of the linked program (built with -g) and collects every
class, struct, union and enum defined at namespace scope in a file under the
source root, with the place (file:line) of its definition. A qualified name
defined at two places is a clash. So is a non-template name defined at one
place with two sizes (a header read under different macros).
Not collected: types in anonymous namespaces and classes inside functions
(each translation unit has its own), nested classes (their enclosing class
is checked), closure types, and the types of the system and of packages.

Usage: scripts/check_odr.py [--root DIR] PROGRAM...
Exit status: 0 no clash, 1 a clash, 77 a program without debug info.
"""

import argparse
import mmap
import os
import struct
import sys
import zlib
from collections import defaultdict

TAG_CLASS, TAG_ENUM, TAG_STRUCT, TAG_UNION, TAG_NAMESPACE = 0x02, 0x04, 0x13, 0x17, 0x39
TYPE_TAGS = {TAG_CLASS: "class", TAG_ENUM: "enum", TAG_STRUCT: "struct", TAG_UNION: "union"}

AT_SIBLING, AT_NAME, AT_BYTE_SIZE, AT_STMT_LIST, AT_COMP_DIR = 0x01, 0x03, 0x0B, 0x10, 0x1B
# 0x47: an out-of-line definition names the declaration it completes.
AT_DECL_FILE, AT_DECL_LINE, AT_DECLARATION, AT_COMPLETES_DECL = 0x3A, 0x3B, 0x3C, 0x47
AT_STR_OFFSETS_BASE = 0x72
WANTED = frozenset({AT_SIBLING, AT_NAME, AT_BYTE_SIZE, AT_STMT_LIST, AT_COMP_DIR, AT_DECL_FILE,
                    AT_DECL_LINE, AT_DECLARATION, AT_COMPLETES_DECL, AT_STR_OFFSETS_BASE})
SIBLING_ONLY = frozenset({AT_SIBLING})

FORM_STRING, FORM_STRP, FORM_SDATA, FORM_INDIRECT = 0x08, 0x0E, 0x0D, 0x16
FORM_FLAG_PRESENT, FORM_LINE_STRP, FORM_IMPLICIT_CONST = 0x19, 0x1F, 0x21
FORM_STRX = frozenset({0x1A, 0x25, 0x26, 0x27, 0x28, 0x1F02})
FORM_UNIT_REFS = frozenset({0x11, 0x12, 0x13, 0x14, 0x15})  # offsets from the unit's start
# Fixed sizes; "off" is the unit's offset size (4 or 8), "addr" its address size.
FORM_SIZES = {
    0x01: "addr", 0x05: 2, 0x06: 4, 0x07: 8, 0x0B: 1, 0x0C: 1, 0x0E: "off", 0x10: "off",
    0x11: 1, 0x12: 2, 0x13: 4, 0x14: 8, 0x17: "off", 0x19: 0, 0x1C: 4, 0x1D: "off",
    0x1E: 16, 0x1F: "off", 0x20: 8, 0x21: 0, 0x24: 8, 0x25: 1, 0x26: 2, 0x27: 3, 0x28: 4,
    0x29: 1, 0x2A: 2, 0x2B: 3, 0x2C: 4, 0x1F20: "off", 0x1F21: "off",
}
FORM_ULEB = frozenset({0x0F, 0x15, 0x1A, 0x1B, 0x22, 0x23, 0x1F01, 0x1F02})
FORM_BLOCKS = {0x0A: 1, 0x03: 2, 0x04: 4}  # size of the length in front
FORM_ULEB_BLOCKS = frozenset({0x09, 0x18})

LNCT_PATH, LNCT_DIRECTORY_INDEX = 0x1, 0x2

NO_DEBUG_INFO = 77


def uleb(data, pos):
    result = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        result |= (byte & 0x7F) << shift
        if byte < 0x80:
            return result, pos
        shift += 7


def sleb(data, pos):
    result = shift = 0
    while True:
        byte = data[pos]
        pos += 1
        result |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return (result - (1 << shift) if byte & 0x40 else result), pos


def read_uint(data, pos, size):
    return int.from_bytes(data[pos:pos + size], "little")


def cstring(data, pos):
    end = data.find(b"\0", pos)
    return data[pos:end].decode("utf-8", "replace"), end + 1


def debug_sections(path):
    """The .debug_* sections of a 64-bit little-endian ELF file, by name."""
    with open(path, "rb") as f:
        data = mmap.mmap(f.fileno(), 0, access=mmap.ACCESS_READ)
    if data[:6] != b"\x7fELF\x02\x01":
        raise SystemExit(f"{path}: not a 64-bit little-endian ELF file")
    shoff, = struct.unpack_from("<Q", data, 0x28)
    entsize, count, names_index = struct.unpack_from("<HHH", data, 0x3A)
    headers = [struct.unpack_from("<IIQQQQ", data, shoff + i * entsize) for i in range(count)]
    names_offset = headers[names_index][4]
    sections = {}
    for name, _type, flags, _addr, offset, size in headers:
        name = cstring(data, names_offset + name)[0]
        if not name.startswith(".debug_"):
            continue
        if flags & 0x800:  # SHF_COMPRESSED: an Elf64_Chdr, then zlib data
            if struct.unpack_from("<I", data, offset)[0] != 1:
                raise SystemExit(f"{path}: {name} has an unknown compression")
            sections[name] = zlib.decompress(data[offset + 24:offset + size])
        else:
            sections[name] = data[offset:offset + size]
    return sections


def read_abbrevs(data, offset, offset_size, address_size):
    """One abbreviation table: code -> (tag, has children, attributes, plan).

    attributes are (attr, form, implicit value). plan, for a DIE whose
    attributes all have a fixed size, lets it be read or stepped over without
    decoding each one: (size, wanted fields, sibling), a wanted field being
    (attr, form, offset, size, implicit value) and sibling the (offset, size)
    of DW_AT_sibling or None. plan is None when a size varies.
    """
    table = {}
    pos = offset
    while True:
        code, pos = uleb(data, pos)
        if code == 0:
            return table
        tag, pos = uleb(data, pos)
        children = data[pos] != 0
        pos += 1
        attributes = []
        while True:
            attr, pos = uleb(data, pos)
            form, pos = uleb(data, pos)
            if attr == 0 and form == 0:
                break
            implicit = None
            if form == FORM_IMPLICIT_CONST:
                implicit, pos = sleb(data, pos)
            attributes.append((attr, form, implicit))
        table[code] = (tag, children, attributes, fixed_plan(attributes, offset_size, address_size))


def fixed_plan(attributes, offset_size, address_size):
    size = 0
    fields = []
    sibling = None
    for attr, form, implicit in attributes:
        fixed = FORM_SIZES.get(form)
        if fixed is None:
            return None
        fixed = {"off": offset_size, "addr": address_size}.get(fixed, fixed)
        if attr in WANTED:
            fields.append((attr, form, size, fixed, implicit))
        if attr == AT_SIBLING and form in FORM_UNIT_REFS:
            sibling = (size, fixed)
        size += fixed
    return size, tuple(fields), sibling


class Unit:
    def __init__(self, start, offset_size, address_size):
        self.start = start
        self.offset_size = offset_size
        self.address_size = address_size
        self.str_offsets_base = 8 if offset_size == 4 else 16
        self.files = None  # file index -> path relative to the unit's root


class Program:
    """Reads the type definitions of one linked program."""

    def __init__(self, path, root):
        self.path = path
        self.root = root
        sections = debug_sections(path)
        self.info = sections.get(".debug_info", b"")
        self.abbrev = sections.get(".debug_abbrev", b"")
        self.str = sections.get(".debug_str", b"")
        self.line_str = sections.get(".debug_line_str", b"")
        self.line = sections.get(".debug_line", b"")
        self.str_offsets = sections.get(".debug_str_offsets", b"")
        self.abbrev_tables = {}
        self.units = 0
        # (kind, qualified name) -> {(file, line): {sources}}, and -> {size: {sources}}
        self.places = defaultdict(lambda: defaultdict(set))
        self.sizes = defaultdict(lambda: defaultdict(set))

    # -- attribute values ---------------------------------------------------

    def string(self, unit, form_value):
        if form_value is None:
            return None
        form, value = form_value
        if form == FORM_STRING:
            return value
        if form == FORM_STRP:
            return cstring(self.str, value)[0]
        if form == FORM_LINE_STRP:
            return cstring(self.line_str, value)[0]
        if form in FORM_STRX:
            entry = unit.str_offsets_base + value * unit.offset_size
            return cstring(self.str, read_uint(self.str_offsets, entry, unit.offset_size))[0]
        return None

    def read_value(self, unit, data, pos, form, implicit):
        """(value, position after it) of one attribute; blocks read as None."""
        if form == FORM_INDIRECT:
            form, pos = uleb(data, pos)
        size = FORM_SIZES.get(form)
        if size is not None:
            if form == FORM_IMPLICIT_CONST:
                return implicit, pos
            if form == FORM_FLAG_PRESENT:
                return 1, pos
            size = {"off": unit.offset_size, "addr": unit.address_size}.get(size, size)
            return read_uint(data, pos, size), pos + size
        if form in FORM_ULEB:
            return uleb(data, pos)
        if form == FORM_SDATA:
            return sleb(data, pos)
        if form == FORM_STRING:
            return cstring(data, pos)
        if form in FORM_BLOCKS:
            length = read_uint(data, pos, FORM_BLOCKS[form])
            return None, pos + FORM_BLOCKS[form] + length
        if form in FORM_ULEB_BLOCKS:
            length, pos = uleb(data, pos)
            return None, pos + length
        raise SystemExit(f"{self.path}: unknown DWARF form {form:#x}")

    def read_die(self, unit, pos, attributes, plan, wanted):
        """({attr: (form, value)} of the wanted attributes, position after the DIE)."""
        values = {}
        data = self.info
        if plan is not None:
            size, fields, _ = plan
            for attr, form, offset, length, implicit in fields:
                if attr in wanted:
                    if form == FORM_IMPLICIT_CONST:
                        value = implicit
                    elif length == 0:
                        value = 1  # flag_present
                    else:
                        value = read_uint(data, pos + offset, length)
                        if form in FORM_UNIT_REFS:
                            value += unit.start
                    values[attr] = (form, value)
            return values, pos + size
        for attr, form, implicit in attributes:
            value, pos = self.read_value(unit, data, pos, form, implicit)
            if attr in wanted:
                if form in FORM_UNIT_REFS:
                    value += unit.start
                values[attr] = (form, value)
        return values, pos

    # -- walking the units -----------------------------------------------

    def read(self):
        data = self.info
        pos = 0
        while pos < len(data):
            length = read_uint(data, pos, 4)
            header, offset_size = pos + 4, 4
            if length == 0xFFFFFFFF:
                length = read_uint(data, header, 8)
                header, offset_size = header + 8, 8
            end = header + length
            version = read_uint(data, header, 2)
            if version >= 5:
                unit_type, address_size = data[header + 2], data[header + 3]
                abbrev_offset = read_uint(data, header + 4, offset_size)
                first = header + 4 + offset_size
                if unit_type not in (1, 3):  # compile and partial units only
                    pos = end
                    continue
            else:
                abbrev_offset = read_uint(data, header + 2, offset_size)
                address_size = data[header + 2 + offset_size]
                first = header + 3 + offset_size
            self.read_unit(Unit(pos, offset_size, address_size), first, end, abbrev_offset)
            pos = end
        return self

    def read_unit(self, unit, pos, end, abbrev_offset):
        key = (abbrev_offset, unit.offset_size, unit.address_size)
        if key not in self.abbrev_tables:
            self.abbrev_tables[key] = read_abbrevs(self.abbrev, *key)
        self.table = self.abbrev_tables[key]
        code, pos = uleb(self.info, pos)
        _, children, attributes, plan = self.table[code]
        values, pos = self.read_die(unit, pos, attributes, plan, WANTED)
        if AT_STR_OFFSETS_BASE in values:
            unit.str_offsets_base = values[AT_STR_OFFSETS_BASE][1]
        unit.comp_dir = self.string(unit, values.get(AT_COMP_DIR)) or ""
        name = os.path.normpath(os.path.join(unit.comp_dir, self.string(unit, values.get(AT_NAME)) or "?"))
        unit.root = self.unit_root(name)
        unit.source = os.path.relpath(name, unit.root)
        unit.stmt_list = values.get(AT_STMT_LIST, (None, None))[1]
        self.units += 1
        self.declarations = {}  # DIE offset -> qualified name of a declared type
        if children:
            self.read_scope(unit, pos, end, "")

    def unit_root(self, source):
        """The source root the unit was compiled in.

        A shared compiler cache hands out objects built in another checkout of
        the same tree, whose paths name that checkout: the root is then where
        the tail of the unit's source path that exists below our root starts.
        """
        if not os.path.relpath(source, self.root).startswith(".."):
            return self.root
        parts = source.split(os.sep)
        for i in range(1, len(parts)):
            if os.path.isfile(os.path.join(self.root, *parts[i:])):
                return os.sep.join(parts[:i]) or os.sep
        return self.root

    def read_scope(self, unit, pos, end, scope):
        """Reads the DIEs of one namespace; returns the position after them."""
        data = self.info
        table = self.table
        while pos < end:
            start = pos
            code, pos = uleb(data, pos)
            if code == 0:
                return pos
            tag, children, attributes, plan = table[code]
            if tag != TAG_NAMESPACE and tag not in TYPE_TAGS:
                pos = self.skip_die(unit, pos, children, attributes, plan)
                continue
            values, pos = self.read_die(unit, pos, attributes, plan, WANTED)
            if tag == TAG_NAMESPACE:
                name = self.string(unit, values.get(AT_NAME))
                if children and name:  # an anonymous namespace is skipped whole
                    pos = self.read_scope(unit, pos, end, f"{scope}{name}::")
                    continue
            else:
                self.add_type(unit, tag, scope, values, start)
            if children:
                pos = values[AT_SIBLING][1] if AT_SIBLING in values else self.skip_children(unit, pos)
        return pos

    def skip_die(self, unit, pos, children, attributes, plan):
        """The position after one DIE (its code read) and its children."""
        if plan is not None:
            size, _, sibling = plan
            if not children:
                return pos + size
            if sibling is not None:
                return unit.start + read_uint(self.info, pos + sibling[0], sibling[1])
        values, pos = self.read_die(unit, pos, attributes, plan, SIBLING_ONLY)
        if not children:
            return pos
        if AT_SIBLING in values:
            return values[AT_SIBLING][1]
        return self.skip_children(unit, pos)

    def skip_children(self, unit, pos):
        data = self.info
        table = self.table
        while True:
            code, pos = uleb(data, pos)
            if code == 0:
                return pos
            _, children, attributes, plan = table[code]
            pos = self.skip_die(unit, pos, children, attributes, plan)

    def add_type(self, unit, tag, scope, values, offset):
        if AT_COMPLETES_DECL in values:
            qualified = self.declarations.get(values[AT_COMPLETES_DECL][1])
            if qualified is None:
                return  # completes a class declared inside another class
        else:
            name = self.string(unit, values.get(AT_NAME))
            if not name or name.startswith("<"):
                return  # an unnamed type, or a closure ("<lambda()>"): each is its own
            qualified = scope + name
        if AT_DECLARATION in values:
            self.declarations[offset] = qualified
            return
        if AT_DECL_FILE not in values:
            return
        file = self.project_file(unit, values[AT_DECL_FILE][1])
        if file is None:
            return
        key = (TYPE_TAGS[tag], qualified)
        self.places[key][(file, values.get(AT_DECL_LINE, (0, 0))[1])].add(unit.source)
        if AT_BYTE_SIZE in values and "<" not in qualified:
            self.sizes[key][values[AT_BYTE_SIZE][1]].add(unit.source)

    # -- the line table's file names ------------------------------------

    def project_file(self, unit, index):
        """The unit's file `index` relative to its root, or None outside the root."""
        if unit.files is None:
            unit.files = {}
            paths = self.file_names(unit) if unit.stmt_list is not None else []
            for i, path in enumerate(paths):
                if path is None or os.path.basename(path).startswith("<"):
                    continue  # <built-in>
                relative = os.path.relpath(os.path.normpath(path), unit.root)
                if not relative.startswith(".."):
                    unit.files[i] = relative
        return unit.files.get(index)

    def file_names(self, unit):
        """The paths of the unit's line table, by file index."""
        data = self.line
        pos = unit.stmt_list
        header, offset_size = pos + 4, 4
        if read_uint(data, pos, 4) == 0xFFFFFFFF:
            header, offset_size = pos + 12, 8
        version = read_uint(data, header, 2)
        pos = header + 2 + (2 if version >= 5 else 0) + offset_size
        # minimum_instruction_length, maximum_operations_per_instruction (v4+),
        # default_is_stmt, line_base, line_range, opcode_base, opcode lengths
        pos += 4 if version >= 4 else 3
        opcode_base = data[pos + 1]
        pos += 2 + opcode_base - 1
        comp_dir = unit.comp_dir
        if version >= 5:
            line_unit = Unit(0, offset_size, unit.address_size)
            directories, pos = self.line_entries(line_unit, pos)
            directories = [self.string(line_unit, d[LNCT_PATH]) for d in directories]
            files, pos = self.line_entries(line_unit, pos)
            return [os.path.join(comp_dir, directories[f.get(LNCT_DIRECTORY_INDEX, (0, 0))[1]],
                                 self.string(line_unit, f[LNCT_PATH]))
                    for f in files]
        directories = [comp_dir]
        while data[pos]:
            directory, pos = cstring(data, pos)
            directories.append(directory)
        pos += 1
        files = [None]  # before version 5 file numbers start at 1
        while data[pos]:
            name, pos = cstring(data, pos)
            directory, pos = uleb(data, pos)
            _, pos = uleb(data, pos)  # modification time
            _, pos = uleb(data, pos)  # length
            files.append(os.path.join(comp_dir, directories[directory], name))
        return files

    def line_entries(self, unit, pos):
        """The directory or file entries of a version 5 line table, and the position after them."""
        data = self.line
        formats = []
        format_count, pos = data[pos], pos + 1
        for _ in range(format_count):
            content, pos = uleb(data, pos)
            form, pos = uleb(data, pos)
            formats.append((content, form))
        count, pos = uleb(data, pos)
        entries = []
        for _ in range(count):
            entry = {}
            for content, form in formats:
                value, pos = self.read_value(unit, data, pos, form, None)
                entry[content] = (form, value)
            entries.append(entry)
        return entries, pos


def describe(sources):
    sources = sorted(sources)
    return sources[0] if len(sources) == 1 else f"{sources[0]} and {len(sources) - 1} more"


def clashes(program):
    """One message per type that the program defines in two ways."""
    name = os.path.basename(program.path)
    messages = []
    for (kind, qualified), places in sorted(program.places.items()):
        if len(places) > 1:
            lines = [f"{name}: {kind} {qualified} is defined in {len(places)} places:"]
            for (file, line), sources in sorted(places.items()):
                lines.append(f"  {file}:{line}" + ("" if sources == {file} else f" (in {describe(sources)})"))
            messages.append("\n".join(lines))
        elif len(program.sizes.get((kind, qualified), ())) > 1:
            (file, line), = places
            lines = [f"{name}: {kind} {qualified} ({file}:{line}) has {len(program.sizes[(kind, qualified)])} sizes:"]
            for size, sources in sorted(program.sizes[(kind, qualified)].items()):
                lines.append(f"  {size} bytes in {describe(sources)}")
            messages.append("\n".join(lines))
    return messages


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        help="source root (default: the repository)")
    parser.add_argument("programs", nargs="+", help="linked programs built with debug info")
    args = parser.parse_args()
    status = 0
    for path in args.programs:
        program = Program(path, os.path.abspath(args.root)).read()
        name = os.path.basename(path)
        if not program.units:
            print(f"{name}: no debug info to check (build it with -g)")
            status = status or NO_DEBUG_INFO
            continue
        messages = clashes(program)
        if messages:
            print("\n".join(messages))
            print("A test program links all files of its folder and tests/support/: give the type "
                  "one home in tests/support/, or keep a file's own one in an anonymous namespace.")
            status = 1
        else:
            print(f"{name}: {len(program.places)} types in {program.units} units, each defined once")
    return status


if __name__ == "__main__":
    sys.exit(main())
