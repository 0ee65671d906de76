library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity arb is
  generic (PORTS : positive := 6; FAST : boolean := true);
  port (req : in std_logic_vector(PORTS - 1 downto 0); grant : out unsigned(3 downto 0); busy : out std_logic);
end entity;

architecture rtl of arb is
begin
  g : if FAST generate
    u : entity work.prio_enc generic map (N => PORTS, IMPL => "tree") port map (req, grant, busy);
  elsif PORTS > 4 generate
    u : entity work.prio_enc generic map (N => PORTS) port map (req, grant, busy);
  else generate
    u : entity work.prio_enc generic map (N => PORTS, IMPL => "none") port map (req => req, idx => grant, any => busy);
  end generate;
end architecture;
