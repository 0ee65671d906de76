library ieee;
use ieee.std_logic_1164.all;

package poc_utils is
    type T_NATVEC is array (natural range <>) of natural;
    type T_BOOLVEC is array (natural range <>) of boolean;

    function ite(cond : boolean; value1 : integer; value2 : integer) return integer;
    function log2ceilnz(arg : positive) return positive;
    function imax(vec : T_NATVEC) return natural;
    function isum(vec : T_NATVEC) return natural;
    function slice_low(vec : T_NATVEC; index : natural) return natural;
    function to_sl(b : boolean) return std_logic;
end package;

package body poc_utils is
    function ite(cond : boolean; value1 : integer; value2 : integer) return integer is
    begin
        if cond then return value1; else return value2; end if;
    end function;

    function log2ceilnz(arg : positive) return positive is
        variable tmp : positive := 1;
        variable log : natural := 0;
    begin
        if arg = 1 then return 1; end if;
        while arg > tmp loop
            tmp := tmp * 2;
            log := log + 1;
        end loop;
        return log;
    end function;

    function imax(vec : T_NATVEC) return natural is
        variable res : natural := 0;
    begin
        for i in vec'range loop
            if vec(i) > res then res := vec(i); end if;
        end loop;
        return res;
    end function;

    function isum(vec : T_NATVEC) return natural is
        variable res : natural := 0;
    begin
        for i in vec'range loop
            res := res + vec(i);
        end loop;
        return res;
    end function;

    -- The position of element index's lowest bit in a concatenation of the widths.
    function slice_low(vec : T_NATVEC; index : natural) return natural is
        variable res : natural := 0;
    begin
        for i in vec'low to index - 1 loop
            res := res + vec(i);
        end loop;
        return res;
    end function;

    function to_sl(b : boolean) return std_logic is
    begin
        if b then return '1'; else return '0'; end if;
    end function;
end package body;
