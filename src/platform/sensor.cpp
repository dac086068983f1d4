// Box2D is asked only who overlaps whom. Its bodies are put where their objects are, and it is never given
// any time in which to move them.
#include "platform/sensor.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <utility>

#include "platform/sensor_world.h"

namespace standto {
namespace {

constexpr double unitsPerMetre = 64; // Box2D is tuned for things of about a metre
constexpr double radiansPerDegree = std::numbers::pi / 180;

// Where the middle of a sensor is, and how it is turned.
struct Pose {
    Vec2 centre;
    double degrees = 0;

    friend bool operator==(const Pose&, const Pose&) = default;
};

// Names one sensor, and not a later one on the same object.
struct SensorRef {
    Object object;
    std::uint64_t serial = 0;
};

struct DestroyBody {
    // The body is asked for its own world because reset() destroys the old World when `world`
    // already points to the new one.
    void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
};

// Box2D keeps this struct's address as the fixture's user data, so it must not move once it has a
// body. It lives in World::sensors, a map, whose elements stay where they are.
struct Sensor {
    SensorRef self;
    SensorSetup setup;
    Vec2 halfSize;
    Pose pose;
    std::function<void(const Contact&)> handler{};
    std::unique_ptr<b2Body, DestroyBody> body{}; // last, as Box2D looks at the rest while it is destroyed

    // Kinds must be 0 to 15. With `senses` at 6, kind 2 gives 6 >> 2 & 1, which is 1 and sensed;
    // kind 3 gives 0.
    bool senses(const Sensor& other) const { return (setup.senses >> other.setup.kind & 1) != 0; }
};

// Holds references by serial instead of pointers, since either sensor may be removed before the
// notice is delivered.
struct Notice {
    SensorRef listener;
    SensorRef other;
    Contact contact;
};

const Sensor& sensorOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Sensor*>(fixture->GetUserData().pointer);
}

// Tells Box2D which pairs matter, and notes their meetings and partings for after its step.
class Lookout : public b2ContactFilter, public b2ContactListener {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return sensorOf(a).senses(sensorOf(b)) || sensorOf(b).senses(sensorOf(a));
    }

    void BeginContact(b2Contact* contact) override { noteBothWays(*contact, Contact::Phase::began); }
    void EndContact(b2Contact* contact) override { noteBothWays(*contact, Contact::Phase::ended); }

    // Oldest sensors first, whatever order Box2D came upon them in.
    std::vector<Notice> takeNotices() {
        std::ranges::sort(notices_, {}, [](const Notice& notice) {
            return std::pair(notice.listener.serial, notice.other.serial);
        });
        // Leaves the list empty, so partings noted while handlers remove sensors wait for the next
        // step and do not disturb the delivery under way.
        return std::exchange(notices_, {});
    }

private:
    void noteBothWays(b2Contact& contact, Contact::Phase phase) {
        note(sensorOf(contact.GetFixtureA()), sensorOf(contact.GetFixtureB()), phase);
        note(sensorOf(contact.GetFixtureB()), sensorOf(contact.GetFixtureA()), phase);
    }

    void note(const Sensor& listener, const Sensor& other, Contact::Phase phase) {
        // ShouldCollide lets a pair through when either one senses the other, so each direction
        // has to be tested again.
        if (!listener.senses(other)) return;
        notices_.push_back({listener.self, other.self, {phase, other.setup.kind, other.setup.number}});
    }

    std::vector<Notice> notices_;
};

struct World {
    World() {
        // Box2D does not update contacts between sleeping bodies.
        physics.SetAllowSleeping(false);
        physics.SetAutoClearForces(false);
        physics.SetContactFilter(&lookout);
        physics.SetContactListener(&lookout);
    }

    // Members are destroyed from the last to the first. The sensors must go before `physics`,
    // which owns their bodies, and `lookout` must outlast both, because destroying a touching body
    // still calls EndContact.
    Lookout lookout;
    b2World physics{b2Vec2(0, 0)};
    std::map<std::uint32_t, Sensor> sensors; // by their objects' slots
    std::uint64_t sensorsEverAdded = 0;
    Object outlineSpace;
};

std::unique_ptr<World> world = std::make_unique<World>();

// A matching slot is not enough: the entry must belong to this very object, and the object must
// still exist, since the sensor of a vanished one stays in the map until the next step().
Sensor* find(Object object) {
    const auto found = world->sensors.find(object.handle().slot);
    if (found == world->sensors.end() || found->second.self.object != object) return nullptr;
    return object.exists() ? &found->second : nullptr;
}

Sensor* find(SensorRef ref) {
    Sensor* sensor = find(ref.object);
    return sensor && sensor->self.serial == ref.serial ? sensor : nullptr;
}

Vec2 turned(Vec2 v, double degrees) {
    const double cos = std::cos(degrees * radiansPerDegree);
    const double sin = std::sin(degrees * radiansPerDegree);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vec2 scaledSize(Object object) {
    const Vec2 size = object.size();
    const Vec2 scale = object.scale();
    return {size.x * scale.x, size.y * scale.y};
}

// The position is where the anchor lies, so the way from there to the middle is scaled and turned
// with the object. At {10, 10} with anchor {0, 0}, size 100 by 40, scale 1 and 90 degrees, {50,
// 20} turns into {-20, 50} and the centre is {-10, 60}.
Pose poseOf(Object object) {
    Pose pose{object.position(), object.rotation()};
    if (const Vec2 toCentre = Vec2{0.5, 0.5} - object.anchor(); toCentre != Vec2{}) {
        const Vec2 size = scaledSize(object);
        pose.centre = pose.centre + turned({toCentre.x * size.x, toCentre.y * size.y}, pose.degrees);
    }
    return pose;
}

// A save may put things anywhere, and Box2D must not be shown an infinity.
float metres(double units) {
    constexpr double horizon = 1e6;
    // 128 units make 2 metres, and an infinity ends at 15625. fmax also replaces a NaN by the
    // lower limit, which std::clamp would let through.
    return static_cast<float>(std::fmin(std::fmax(units, -horizon), horizon) / unitsPerMetre);
}

b2Vec2 metres(Vec2 units) {
    return {metres(units.x), metres(units.y)};
}

float radians(double degrees) {
    // Whole turns are taken off before narrowing to float, which would lose precision on large
    // angles: 730 degrees become 10.
    return static_cast<float>(std::fmod(degrees, 360) * radiansPerDegree);
}

void giveBody(Sensor& sensor) {
    b2BodyDef body;
    // Box2D makes contacts only where at least one body is dynamic, so a sensor that moves cannot
    // be kinematic if it is to meet fixed ones.
    body.type = sensor.setup.fixed ? b2_staticBody : b2_dynamicBody;
    body.position = metres(sensor.pose.centre);
    body.angle = radians(sensor.pose.degrees);
    sensor.body.reset(world->physics.CreateBody(&body));

    b2CircleShape disc;
    disc.m_radius = metres(sensor.setup.radius.value_or(0));
    b2PolygonShape box;
    box.SetAsBox(metres(sensor.halfSize.x), metres(sensor.halfSize.y));
    box.m_radius = 0; // the skin that keeps solid boxes apart would only make this one too big

    b2FixtureDef fixture;
    fixture.shape = sensor.setup.radius ? static_cast<b2Shape*>(&disc) : &box;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&sensor);
    // Box2D clones the shape, so the local ones may go out of scope.
    sensor.body->CreateFixture(&fixture);
}

void followObject(Sensor& sensor) {
    const Pose pose = poseOf(sensor.self.object);
    if (pose == sensor.pose) return;
    sensor.pose = pose;
    sensor.body->SetTransform(metres(pose.centre), radians(pose.degrees));
}

// Read from the object and not from its body, which stands where the last step() put it.
b2Transform transformOf(Object object) {
    const Pose pose = poseOf(object);
    return {metres(pose.centre), b2Rot(radians(pose.degrees))};
}

const b2Shape& shapeOf(const Sensor& sensor) {
    return *sensor.body->GetFixtureList()->GetShape();
}

void deliver(const Notice& notice) {
    const Sensor* listener = find(notice.listener);
    // An earlier handler in the same batch may have removed either sensor. This also drops the
    // partings that removal itself causes.
    if (!listener || !listener->handler || !find(notice.other)) return;
    const auto handler = listener->handler; // a copy, since it may remove or replace itself
    handler(notice.contact);
}

std::vector<Vec2> cornersOf(const Sensor& sensor) {
    const auto [x, y] = sensor.halfSize;
    std::vector<Vec2> corners{{-x, -y}, {x, -y}, {x, y}, {-x, y}};
    if (const auto radius = sensor.setup.radius) {
        corners.clear();
        for (int degrees = 0; degrees < 360; degrees += 10) corners.push_back(turned({*radius, 0}, degrees));
    }
    for (Vec2& corner : corners) corner = sensor.pose.centre + turned(corner, sensor.pose.degrees);
    return corners;
}

} // namespace

void addSensor(Object object, const SensorSetup& setup) {
    if (!object.exists()) return;
    const std::uint32_t slot = object.handle().slot;
    // Erasing first lets the old body go while its own data is still whole. Its partings carry the
    // old serial, so deliver() drops them, and the old handler goes too.
    world->sensors.erase(slot);

    const Vec2 size = scaledSize(object);
    // A negative scale would give a negative size, hence the abs. The box is measured only here:
    // later changes of size or scale do not alter it.
    const Vec2 halfSize{std::abs(size.x) / 2, std::abs(size.y) / 2};
    const SensorRef self{object, ++world->sensorsEverAdded};
    giveBody(world->sensors[slot] = Sensor{self, setup, halfSize, poseOf(object)});
}

void removeSensor(Object object) {
    // The check through find() keeps an outdated object from removing the sensor of another in the
    // same slot.
    if (find(object)) world->sensors.erase(object.handle().slot);
}

void onContact(Object object, std::function<void(const Contact&)> handler) {
    if (Sensor* sensor = find(object)) sensor->handler = std::move(handler);
}

void ignoreContacts(Object object) {
    onContact(object, nullptr);
}

// The test by which Box2D begins and ends a contact between sensors.
bool sensorsOverlap(Object a, Object b) {
    const Sensor* first = find(a);
    const Sensor* second = find(b);
    return first && second &&
           b2TestOverlap(&shapeOf(*first), 0, &shapeOf(*second), 0, transformOf(a), transformOf(b));
}

void showSensorOutlines(Object space) {
    world->outlineSpace = space;
}

void hideSensorOutlines() {
    world->outlineSpace = {};
}

namespace sensor_world {

void reset() {
    world = std::make_unique<World>();
}

// Sensors are dropped and moved before Box2D looks, so contacts reflect where objects stand now.
// Handlers run only after Step has returned, because Box2D forbids creating or destroying bodies
// during its callbacks.
void step() {
    for (auto entry = world->sensors.begin(); entry != world->sensors.end();) {
        if (entry->second.self.object.exists()) {
            followObject(entry->second);
            ++entry;
        } else {
            entry = world->sensors.erase(entry);
        }
    }
    // A step of no time still finds and updates contacts, but moves nothing.
    world->physics.Step(0, 0, 0);
    for (const Notice& notice : world->lookout.takeNotices()) deliver(notice);
}

int liveBodies() {
    // Objects may have gone since the last step(), with their sensors still in the map.
    const auto isLive = [](const auto& entry) { return entry.second.self.object.exists(); };
    return static_cast<int>(std::ranges::count_if(world->sensors, isLive));
}

Object outlineSpace() {
    return world->outlineSpace;
}

std::vector<Outline> outlines() {
    std::vector<Outline> all;
    for (const auto& [slot, sensor] : world->sensors) {
        if (sensor.self.object.exists()) {
            all.push_back({cornersOf(sensor), sensor.setup.fixed ? green : orange});
        }
    }
    return all;
}

} // namespace sensor_world
} // namespace standto
