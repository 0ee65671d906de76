library ieee;
use ieee.std_logic_1164.all;
use work.units_pkg.all;

entity tap_delay is
  generic (
    TAPS    : integer_vector := (1, 3, 7);
    ENABLES : boolean_vector := (true, true, false);
    F_CLK   : frequency := 100 MHz;
    F_TICK  : frequency := 1 MHz
  );
  port (clk, d : in std_logic; q : out std_logic_vector(TAPS'range); tick : out std_logic);
end entity;

architecture rtl of tap_delay is
  function max_of(v : integer_vector) return natural is
    variable m : natural := 0;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;
  constant DEPTH : natural := max_of(TAPS);
  constant DIV   : natural := cycles(F_CLK, F_TICK);
  signal line : std_logic_vector(1 to DEPTH) := (others => '0');
  signal count : natural range 0 to DIV - 1 := 0;
begin
  assert TAPS'length = ENABLES'length report "one enable per tap" severity failure;

  process (clk)
  begin
    if rising_edge(clk) then
      line <= d & line(1 to DEPTH - 1);
      if count = DIV - 1 then count <= 0; else count <= count + 1; end if;
    end if;
  end process;

  taps_g : for i in TAPS'range generate
    on_g : if ENABLES(i) generate
      q(i) <= line(TAPS(i));
    else generate
      q(i) <= '0';
    end generate;
  end generate;
  tick <= '1' when count = 0 else '0';
end architecture;
