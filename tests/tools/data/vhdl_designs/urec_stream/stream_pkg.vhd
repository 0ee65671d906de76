library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
    type stream_t is record
        data  : std_ulogic_vector;
        keep  : std_ulogic_vector;
        user  : unsigned;
        valid : std_ulogic;
        last  : std_ulogic;
    end record;

    subtype stream32_t is stream_t(data(31 downto 0), keep(3 downto 0), user(1 downto 0));

    type stream_array_t is array (natural range <>) of stream_t;

    function stream_idle(s : stream_t) return stream_t;
end package;

package body stream_pkg is
    function stream_idle(s : stream_t) return stream_t is
        variable r : stream_t(data(s.data'range), keep(s.keep'range), user(s.user'range));
    begin
        r.data  := (others => '0');
        r.keep  := (others => '1');
        r.user  := (others => '0');
        r.valid := '0';
        r.last  := '0';
        return r;
    end function;
end package body;
