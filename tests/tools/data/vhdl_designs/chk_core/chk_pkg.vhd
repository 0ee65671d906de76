library ieee;
use ieee.std_logic_1164.all;

package chk_pkg is
    type mode_t is (MODE_IDLE, MODE_BURST, MODE_STREAM);
    type mode_array_t is array (natural range <>) of mode_t;
    function valid_depth(d : positive) return boolean;
    function mode_name(m : mode_t) return string;
end package;

package body chk_pkg is
    function valid_depth(d : positive) return boolean is
    begin
        assert d <= 4096 report "valid_depth: " & integer'image(d) & " exceeds 4096" severity note;
        return d mod 2 = 0;
    end function;

    function mode_name(m : mode_t) return string is
    begin
        return mode_t'image(m);
    end function;
end package body;
