-- Components bound through configurations.
library ieee;
use ieee.std_logic_1164.all;

entity and2 is
  port (a, b : in std_logic; y : out std_logic);
end;
architecture rtl of and2 is begin y <= a and b; end;
architecture slow of and2 is begin y <= a and b after 2 ns; end;

library ieee;
use ieee.std_logic_1164.all;
entity or2 is
  generic (DLY : time := 1 ns);
  port (a, b : in std_logic; y : out std_logic);
end;
architecture rtl of or2 is begin y <= a or b after DLY; end;

library ieee;
use ieee.std_logic_1164.all;
entity ao is
  port (a, b, c : in std_logic; y : out std_logic);
end;
architecture struct of ao is
  component gate2 is
    port (a, b : in std_logic; y : out std_logic);
  end component;
  component or_c
    generic (DLY : time);
    port (a, b : in std_logic; y : out std_logic);
  end component;
  signal t : std_logic;
begin
  g0 : gate2 port map (a, b, t);
  g1 : or_c generic map (DLY => 3 ns) port map (a => t, b => c, y => y);
end;

configuration ao_cfg of ao is
  for struct
    for g0 : gate2
      use entity work.and2(slow);
    end for;
    for all : or_c
      use entity work.or2(rtl) generic map (DLY => 5 ns);
    end for;
  end for;
end configuration ao_cfg;

library ieee;
use ieee.std_logic_1164.all;
entity ao_top is
  port (a, b, c : in std_logic_vector(1 downto 0); y : out std_logic_vector(1 downto 0));
end;
architecture rtl of ao_top is
  component ao port (a, b, c : in std_logic; y : out std_logic); end component;
begin
  lanes : for i in 0 to 1 generate
    u : ao port map (a(i), b(i), c(i), y(i));
  end generate;
end;

configuration top_cfg of ao_top is
  for rtl
    for lanes(0)
      for u : ao use configuration work.ao_cfg; end for;
    end for;
    for lanes(1)
      for u : ao
        use entity work.ao(struct);
        for struct
          for all : gate2 use entity work.and2(rtl); end for;
          for g1 : or_c use entity work.or2; end for;
        end for;
      end for;
    end for;
  end for;
end;
