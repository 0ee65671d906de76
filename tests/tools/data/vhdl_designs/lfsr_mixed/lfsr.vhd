library ieee;
use ieee.std_logic_1164.all;

entity lfsr is
  generic (
    WIDTH : positive := 16;
    TAPS  : std_logic_vector := x"B400";
    SEED  : std_logic_vector := x"0001";
    GALOIS : boolean := false
  );
  port (clk, rst, step : in std_logic; state : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of lfsr is
  signal r : std_logic_vector(WIDTH - 1 downto 0);
begin
  assert TAPS'length = WIDTH and SEED'length = WIDTH report "taps and seed must be WIDTH bits" severity failure;
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= SEED;
      elsif step = '1' then
        if GALOIS then
          if r(0) = '1' then
            r <= ('0' & r(WIDTH - 1 downto 1)) xor TAPS;
          else
            r <= '0' & r(WIDTH - 1 downto 1);
          end if;
        else
          fb := '0';
          for i in 0 to WIDTH - 1 loop
            if TAPS(TAPS'low + i) = '1' then
              fb := fb xor r(i);
            end if;
          end loop;
          r <= fb & r(WIDTH - 1 downto 1);
        end if;
      end if;
    end if;
  end process;
  state <= r;
end architecture;
