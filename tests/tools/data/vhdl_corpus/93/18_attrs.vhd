-- Path attributes, user attributes and signal attributes.
library ieee;
use ieee.std_logic_1164.all;

entity tap_leaf is
  generic (ID : natural := 0);
  port (clk : in std_logic; d : in std_logic; q : out std_logic);
end;
architecture rtl of tap_leaf is
  signal r : std_logic;
  attribute keep : boolean;
  attribute keep of r : signal is true;
  attribute loc : string;
  attribute loc of rtl : architecture is "X0Y0";
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      r <= d;
    end if;
  end process;
  q <= r;
  process
  begin
    report "instance " & tap_leaf'instance_name & " path " & r'path_name & " simple " & r'simple_name;
    wait;
  end process;
  mon : process (d)
  begin
    if d'event and d'last_value = '0' then
      assert d'last_event >= 0 ns;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity leaf_top is
  port (clk : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0));
end;
architecture rtl of leaf_top is
  type state_t is (IDLE, RUN, STOP);
  attribute enum_encoding : string;
  attribute enum_encoding of state_t : type is "00 01 11";
  signal st : state_t;
  constant NSTATES : natural := state_t'pos(state_t'high) + 1;
begin
  g : for i in d'range generate
    u : entity work.tap_leaf generic map (ID => i) port map (clk, d(i), q(i));
  end generate;
  process (clk)
  begin
    if rising_edge(clk) then
      case st is
        when IDLE => st <= state_t'succ(st);
        when RUN => st <= state_t'rightof(st);
        when STOP => st <= state_t'val(0);
      end case;
      assert state_t'image(st) /= "" or NSTATES = 3;
    end if;
  end process;
end;
