library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
    type hdr_t is record
        kind   : std_logic_vector(3 downto 0);
        length : unsigned(11 downto 0);
        tag    : std_logic_vector(7 downto 0);
        flags  : std_logic_vector(3 downto 0);
    end record;

    type scoreboard_t is protected
        procedure push(tag : natural);
        impure function pop return natural;
        impure function count return natural;
        impure function empty return boolean;
        procedure clear;
    end protected;

    function to_hdr(v : std_logic_vector(27 downto 0)) return hdr_t;
end package;

package body sb_pkg is
    type scoreboard_t is protected body
        type tag_array_t is array (0 to 15) of natural;
        variable tags : tag_array_t := (others => 0);
        variable wr, rd : natural range 0 to 15 := 0;
        variable n : natural range 0 to 16 := 0;

        procedure push(tag : natural) is
        begin
            tags(wr) := tag;
            wr := (wr + 1) mod 16;
            if n < 16 then
                n := n + 1;
            end if;
        end procedure;

        impure function pop return natural is
            variable t : natural;
        begin
            t := tags(rd);
            rd := (rd + 1) mod 16;
            if n > 0 then
                n := n - 1;
            end if;
            return t;
        end function;

        impure function count return natural is
        begin
            return n;
        end function;

        impure function empty return boolean is
        begin
            return n = 0;
        end function;

        procedure clear is
        begin
            wr := 0;
            rd := 0;
            n := 0;
        end procedure;
    end protected body;

    function to_hdr(v : std_logic_vector(27 downto 0)) return hdr_t is
        variable h : hdr_t;
    begin
        h.kind   := v(27 downto 24);
        h.length := unsigned(v(23 downto 12));
        h.tag    := v(11 downto 4);
        h.flags  := v(3 downto 0);
        return h;
    end function;
end package body;
