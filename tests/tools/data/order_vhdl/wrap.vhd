-- A configuration specification binds the component to entity leaf; the package after
-- the architecture is a design unit of its own.
entity wrap is
  port (a : in bit; y : out bit);
end entity;

architecture rtl of wrap is
  component leaf is
    port (a : in bit; y : out bit);
  end component;
  for u0 : leaf use entity work.leaf(rtl);
begin
  u0 : leaf port map (a => a, y => y);
end architecture;

package late_pkg is
  constant K : integer := 3;
end package;
