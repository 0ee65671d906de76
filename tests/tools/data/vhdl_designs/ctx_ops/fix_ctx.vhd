-- A context naming the libraries every unit of the core uses, and a package of
-- operators on a record of a fixed-point number.
context core_ctx is
    library ieee;
    use ieee.std_logic_1164.all;
    use ieee.numeric_std.all;
end context;

context work.core_ctx;

package q_pkg is
    constant FRAC : natural := 8;
    type q_t is record
        value : signed(15 downto 0);
        sat   : std_ulogic;
    end record;
    constant Q_ZERO : q_t := (value => (others => '0'), sat => '0');
    function "+"(a, b : q_t) return q_t;
    function "*"(a, b : q_t) return q_t;
    function "="(a, b : q_t) return boolean;
    function to_q(i : integer) return q_t;
end package;

package body q_pkg is
    function saturate(x : signed) return q_t is
        variable r : q_t;
    begin
        if x > 32767 then
            r := (value => to_signed(32767, 16), sat => '1');
        elsif x < -32768 then
            r := (value => to_signed(-32768, 16), sat => '1');
        else
            r := (value => resize(x, 16), sat => '0');
        end if;
        return r;
    end function;

    function "+"(a, b : q_t) return q_t is
        variable r : q_t := saturate(resize(a.value, 17) + resize(b.value, 17));
    begin
        r.sat := r.sat or a.sat or b.sat;
        return r;
    end function;

    function "*"(a, b : q_t) return q_t is
        constant p : signed(31 downto 0) := a.value * b.value;
    begin
        return saturate(shift_right(p, FRAC));
    end function;

    function "="(a, b : q_t) return boolean is
    begin
        return a.value = b.value;
    end function;

    function to_q(i : integer) return q_t is
    begin
        return (value => to_signed(i * 2 ** FRAC, 16), sat => '0');
    end function;
end package body;
